/*
 * Checks when the update panel blocks an outdated build. Each case sets the build number, scripts
 * the version reply and starts a new backend, which sends the version check by itself; the panel
 * is then read from the version controller of the game server service.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/device/Device.h"
#include "online/server/GameServerService.h"
#include "online/version/VersionController.h"
#include "tests/online/support/BackendWorld.h"

namespace Glimmets {
namespace {

struct VersionCase {
    const char* name;
    int build;
    int status;
    const char* reply;
    bool panelShown;
};

TEST(VersionControllerTest, ThePanelShowsOnlyWhenTheBuildIsBelowTheMinimum) {
    // With a minimum of 42, build 41 shows the panel and 42 does not. Key case is ignored, and a
    // failed or unreadable check keeps the panel hidden, so a server fault does not lock players
    // out.
    const VersionCase cases[] = {
        {"older build", 41, 200, R"({"MinimumRequiredVersion":42})", true},
        {"same build", 42, 200, R"({"MinimumRequiredVersion":42})", false},
        {"newer build", 43, 200, R"({"minimumrequiredversion":42})", false},
        {"key in other case", 41, 200, R"({"minimumRequiredVersion":42})", true},
        {"failed check", 1, 500, "", false},
        {"unreadable reply", 1, 200, "<html>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::BackendWorld backend;
        // The build number has to be set before Start, since the check runs from there.
        engine::Device::SetBuildNumber(c.build);
        backend.Reply("/required/version", c.reply, c.status, "");
        backend.Start(false);
        backend.Step(0.1);
        auto requests = backend.RequestsTo("/required/version");
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].form, platform::FormFields{});
        auto& controller = *GameServerService::Instance()->_versionController;
        ASSERT_TRUE(controller._updateRequiredPanel);
        EXPECT_EQ(controller._updateRequiredPanel->activeSelf(), c.panelShown);
    }
}

}  // namespace
}  // namespace Glimmets
