/*
 * Scripts an answer of the Facebook SDK, starts one of the two logins and checks which lines reach
 * the log. Both logins end there: the version check is the one backend path allowed in the
 * records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/analytics/FacebookSdkModule.h"
#include "online/auth/FacebookAuthService.h"
#include "tests/online/support/BackendWorld.h"

namespace Glimmets {
namespace {

using engine::LogLevel;
using platform::FacebookAccessToken;
using platform::FacebookLoginResult;

// One scripted answer: quick picks the status check instead of the full login, and logged lists
// the lines that must appear.
struct LoginCase {
    const char* name;
    bool quick;
    FacebookLoginResult result;
    std::vector<std::string> logged;
};

TEST(FacebookLoginTest, TheLoginStartersOnlyLogWhatTheSdkAnswered) {
    const FacebookAccessToken token{"fb-7", {"public_profile", "email"}};
    const LoginCase cases[] = {
        {"login",
         false,
         {false, "", token},
         {"Facebook Auth Token: fb-7", "public_profile", "email"}},
        {"cancelled login", false, {true, "", std::nullopt}, {"User cancelled login"}},
        {"status", true, {false, "", token}, {"Facebook LoginStatus Success: fb-7"}},
        {"status error", true, {false, "offline", std::nullopt}, {"Error: offline"}},
        {"status without token",
         true,
         {false, "", std::nullopt},
         {"Failure: Access Token could not be retrieved"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case keeps log lines of an earlier case from satisfying a later
        // one.
        testing::BackendWorld backend;
        backend.Start(false);
        platform::FacebookSdk& sdk = FacebookSdkModule::Sdk();
        // The answer must be set before the login starts, and the frame run afterwards gives it
        // time to be handled.
        sdk.SetLoginResult(c.result);
        auto& facebook = backend.Get<FacebookAuthService>();
        if (c.quick)
            facebook.StartFacebookQuickLogin();
        else
            facebook.StartFacebookLogin();
        backend.Frames(1);
        for (const auto& line : c.logged)
            EXPECT_TRUE(backend.world.log().Contains(LogLevel::Info, line)) << line;
        // Permissions are checked for the full login alone.
        if (!c.quick) {
            EXPECT_EQ(sdk.RequestedPermissions(),
                      (std::vector<std::string>{"public_profile", "email"}));
        }
        for (const auto& path : backend.Paths())  // the result reaches no backend
            EXPECT_EQ(path, "/required/version");
    }
}

}  // namespace
}  // namespace Glimmets
