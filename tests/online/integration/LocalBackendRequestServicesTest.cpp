/*
 * Exercises registration, the last-played-mode request and the device-token request over HTTP
 * against a backend running in the test's own process. The outcome is read from the events, the
 * stored user data and the log. The backend starts first because the client's URL needs its port,
 * and the settings must hold that URL before the client starts. Replies arrive asynchronously, so
 * each step runs the client until a condition holds or its time is up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/auth/RegisterUserHttpRequestService.h"
#include "online/events/OnlineEvents.h"
#include "online/user/GetLastPlayedGameModeHttpRequestService.h"
#include "online/user/UserDataService.h"
#include "online/user/UserDeviceTokenHttpRequestService.h"
#include "tests/online/integration/LocalServers.h"
#include "tests/online/support/BackendWorld.h"

namespace Glimmets {
namespace {

using namespace std::chrono_literals;
using engine::LogLevel;

// The single-path request services against the local backend.
TEST(LocalBackendRequestServicesTest, RegistrationLastPlayedModeAndDeviceTokenAreAnswered) {
    auto server = testing::StartLocalServers(9);
    testing::BackendWorld client(false);
    OnlineSettings settings;
    // The server is started with port 0, so the real port is known only once it is running and has
    // to be asked for.
    settings.backendUrl = "http://127.0.0.1:" + std::to_string(server->GetPorts().http);
    ASSERT_TRUE(OnlineSettings::Set(settings));
    client.Start(false);
    std::vector<int> failures;
    client.Get<RegisterRequestFailedEvent>().Subscribe(
        [&](HttpFailedException e) { failures.push_back(e.responseCode); });
    const auto& log = client.world.log();

    auto& registration = client.Get<RegisterUserHttpRequestService>();
    registration.RegisterUser({"formuser1", "formuser1@mail.example", "password1"});
    ASSERT_TRUE(client.RunUntil([&] { return !client.signIns.empty(); }, 5s));
    ASSERT_TRUE(client.RunUntil(
        [&] { return client.Get<UserDataService>().userData.userInfoData.has_value(); }, 5s));
    // The same account again: the refusal comes back as a failure event, while the sign-in count
    // stays at one.
    registration.RegisterUser({"formuser1", "formuser1@mail.example", "password1"});
    ASSERT_TRUE(client.RunUntil([&] { return !failures.empty(); }, 5s));
    EXPECT_EQ(client.signIns.size(), 1u);  // the taken account is refused

    client.Get<GetLastPlayedGameModeHttpRequestService>().RequestLastPlayedGameMode();
    client.Get<UserDeviceTokenHttpRequestService>().SendDeviceToken("fcm-local-1");
    // Both requests are under way together, so the wait needs both log lines but accepts them in
    // either order.
    ASSERT_TRUE(client.RunUntil(
        [&] {
            return log.Contains(LogLevel::Info, "Successfully inserted device token.") &&
                   log.Contains(LogLevel::Info,
                                "Http Request Succeed : /v1/user/lastPlayedGameMode");
        },
        5s));
    // This covers the whole run, so the refused second registration must not have logged such an
    // entry either.
    EXPECT_FALSE(log.Contains("ERROR ("));
}

}  // namespace
}  // namespace Glimmets
