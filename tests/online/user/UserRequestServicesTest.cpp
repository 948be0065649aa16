/*
 * Checks two small request services by what they send and what they log. Each test queues its
 * replies, makes the calls and then steps the backend once, so several requests on one path use up
 * the replies in the order they were queued. Since the tests see no returned result, the recorded
 * requests and the log are the evidence.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "online/user/GetLastPlayedGameModeHttpRequestService.h"
#include "online/user/UserDeviceTokenHttpRequestService.h"
#include "tests/online/support/BackendWorld.h"

namespace Glimmets {
namespace {

using engine::LogLevel;
using platform::FormFields;

class UserRequestServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend.Start(false);
        // Starting the backend can leave requests on record; clearing them lets a test compare the
        // recorded paths with exactly its own calls.
        backend.ClearRecords();
    }
    UserDeviceTokenHttpRequestService& DeviceTokens() {
        return backend.Get<UserDeviceTokenHttpRequestService>();
    }
    GetLastPlayedGameModeHttpRequestService& LastPlayed() {
        return backend.Get<GetLastPlayedGameModeHttpRequestService>();
    }
    bool Logged(LogLevel level, const std::string& text) {
        return backend.world.log().Contains(level, text);
    }

    testing::BackendWorld backend;
};

TEST_F(UserRequestServicesTest, TheDeviceTokenGoesOutOnlyWhenThereIsOne) {
    // An absent token, an empty one and the platform's "StubToken" all count as having no device
    // token, so none of them may cause a request.
    for (const std::optional<std::string>& token :
         {std::optional<std::string>(), std::optional<std::string>(""),
          std::optional<std::string>("StubToken")})
        DeviceTokens().SendDeviceToken(token);
    DeviceTokens().RequestDeviceTokenFromFCM();  // the platform stand-in gives "StubToken"
    backend.Step(0.1);
    EXPECT_TRUE(backend.Paths().empty());
    EXPECT_TRUE(Logged(LogLevel::Info, "Device Token is null or you are in editor."));
    EXPECT_TRUE(Logged(LogLevel::Warning, "Received a registration token."));

    backend.Reply("/v1/user/device", "{}");
    backend.Reply("/v1/user/device", "", 500, "Internal Server Error");
    DeviceTokens().SendDeviceToken("fcm-SECRET");
    // The same token is sent again: the service does not suppress repeats, and the second request
    // meets the 500 reply.
    DeviceTokens().SendDeviceToken("fcm-SECRET");
    backend.Step(0.1);
    auto sent = backend.RequestsTo("/v1/user/device");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].form, (FormFields{{"d", "fcm-SECRET"}}));
    EXPECT_TRUE(Logged(LogLevel::Info, "Successfully inserted device token."));
    EXPECT_TRUE(Logged(LogLevel::Info, "Failed to send device token."));
    // The token must not reach the log at any level, whether sending succeeds or fails.
    EXPECT_FALSE(backend.world.log().Contains("fcm-SECRET"));
}

TEST_F(UserRequestServicesTest, TheLastPlayedModeIsAskedWithAnEmptyFormAndOnlyLogged) {
    backend.Reply("/v1/user/lastPlayedGameMode", R"({"LastPlayedGameMode":11})");
    backend.Reply("/v1/user/lastPlayedGameMode", "not json");
    backend.Reply("/v1/user/lastPlayedGameMode", "", 401, "Unauthorized");
    // The three calls meet a good reply, an unreadable one and a 401, in that order. Each has its
    // own trace in the log: success, an error for the parse failure, and a warning with the status
    // code.
    for (int i = 0; i < 3; ++i)
        LastPlayed().RequestLastPlayedGameMode();
    backend.Step(0.1);

    auto asked = backend.RequestsTo("/v1/user/lastPlayedGameMode");
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].form, FormFields{});  // a form body without pairs, not a missing body
    EXPECT_TRUE(Logged(LogLevel::Info, "Http Request Succeed : /v1/user/lastPlayedGameMode"));
    EXPECT_TRUE(Logged(LogLevel::Error, "ERROR ("));
    EXPECT_TRUE(Logged(LogLevel::Warning, "Http Request Failed : /v1/user/lastPlayedGameMode"));
    EXPECT_TRUE(Logged(LogLevel::Info, "Code : 401"));
}

}  // namespace
}  // namespace Glimmets
