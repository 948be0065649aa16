#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "platform/social/FacebookSdk.h"
#include "platform/social/PlayGamesPlatform.h"
#include "tests/platform/TestSupport.h"

namespace platform {
namespace {

TEST(FacebookSdkTest, InitialisesOnTheMainThreadAsScripted) {
    engine::MainThreadQueue queue;
    testing::TempDir data;
    for (bool succeeds : {true, false}) {
        FacebookSdk sdk(queue, data.Path());
        sdk.SetInitSucceeds(succeeds);
        // Optional, so that a callback that has not run differs from one that saw false. The check
        // before Drain tests for emptiness, the one after it compares the value.
        std::optional<bool> initialisedInCallback;
        std::vector<bool> shown;
        sdk.Init([&] { initialisedInCallback = sdk.IsInitialized(); },
                 [&](bool isGameShown) { shown.push_back(isGameShown); });
        EXPECT_FALSE(initialisedInCallback);
        queue.Drain();
        EXPECT_EQ(initialisedInCallback, succeeds);
        // Unlike the initialisation result, these calls reach the callback at once, without
        // another Drain.
        sdk.SetGameShown(false);
        sdk.SetGameShown(true);
        EXPECT_EQ(shown, (std::vector<bool>{false, true}));
    }
}

TEST(FacebookSdkTest, RecordsActivationsAndAppEvents) {
    engine::MainThreadQueue queue;
    testing::TempDir data;
    FacebookSdk sdk(queue, data.Path());
    sdk.ActivateApp();
    sdk.LogAppEvent("tutorial_start",
                    {{"event_name", std::string("tutorial_start")}, {"step", std::int64_t{1}}});
    sdk.LogAppEvent("CompletedRegistration", {{"step", std::int64_t{1}}});

    EXPECT_EQ(sdk.ActivationCount(), 1);
    ASSERT_EQ(sdk.AppEvents().size(), 2u);
    EXPECT_EQ(sdk.AppEvents()[1].name, "CompletedRegistration");
    // Read while the SDK object is still alive, so an event must be in the file as soon as it is
    // logged. Each event is one line of JSON.
    std::ifstream file(data.Path() / FacebookSdk::kAppEventsFileName);
    std::string first;
    std::getline(file, first);
    EXPECT_EQ(
        first,
        R"({"event":"tutorial_start","parameters":{"event_name":"tutorial_start","step":1}})");
}

TEST(FacebookSdkTest, LoginsAnswerWithTheScriptedResult) {
    engine::MainThreadQueue queue;
    testing::TempDir data;
    FacebookSdk sdk(queue, data.Path());
    std::vector<FacebookLoginResult> results;
    auto record = [&](FacebookLoginResult result) { results.push_back(std::move(result)); };

    // No result is scripted yet, and such a login counts as cancelled.
    sdk.LogInWithReadPermissions({"public_profile", "email"}, record);
    // Changed between calls, with one Drain at the end. Each answer must therefore be fixed when
    // its call is made, or all three would show the last result.
    sdk.SetLoginResult({false, "", FacebookAccessToken{"fb-42", {"public_profile"}}});
    sdk.RetrieveLoginStatus(record);
    sdk.SetLoginResult({false, "network down", std::nullopt});
    sdk.RetrieveLoginStatus(record);
    EXPECT_TRUE(results.empty());
    queue.Drain();

    ASSERT_EQ(results.size(), 3u);
    EXPECT_TRUE(results[0].cancelled);
    EXPECT_EQ(results[1].accessToken->userId, "fb-42");
    EXPECT_EQ(results[2].error, "network down");
    EXPECT_EQ(sdk.RequestedPermissions(), (std::vector<std::string>{"public_profile", "email"}));
}

TEST(PlayGamesPlatformTest, AuthenticationFollowsTheScriptThenSucceeds) {
    engine::MainThreadQueue queue;
    testing::TempDir data;
    PlayGamesPlatform games(queue, data.Path());
    games.ScriptStatuses({SignInStatus::Canceled, SignInStatus::InternalError});

    // The sign-in component's pattern: authenticate, then manual attempts until one succeeds.
    std::vector<SignInStatus> seen;
    // A named std::function, so that the handler can pass itself on to the next attempt.
    std::function<void(SignInStatus)> handle = [&](SignInStatus status) {
        seen.push_back(status);
        if (status != SignInStatus::Success)
            games.ManuallyAuthenticate(handle);
    };
    games.Authenticate(handle);
    EXPECT_EQ(games.LocalUserId(), "");
    // Three answers are needed. Five rounds are enough even if an answer queued during one Drain
    // has to wait for the next.
    for (int frame = 0; frame < 5; ++frame)
        queue.Drain();

    EXPECT_EQ(seen, (std::vector<SignInStatus>{SignInStatus::Canceled, SignInStatus::InternalError,
                                               SignInStatus::Success}));
    EXPECT_EQ(games.AuthenticateCalls(), 1);
    // Authenticate used up Canceled and the first manual attempt InternalError. The second found
    // the script empty and succeeded.
    EXPECT_EQ(games.ManualCalls(), 2);
    EXPECT_TRUE(std::regex_match(games.LocalUserId(), std::regex("g[0-9]{20}")))
        << games.LocalUserId();
}

TEST(PlayGamesPlatformTest, ThePlayerIdIsMadeOncePerDataFolderAndKept) {
    engine::MainThreadQueue queue;
    testing::TempDir data;
    testing::TempDir other;
    // Builds a new object on each call, so an id that stays the same can only have come from the
    // folder.
    auto signedInId = [&queue](const std::filesystem::path& folder) {
        PlayGamesPlatform games(queue, folder);
        games.Authenticate(nullptr);
        queue.Drain();
        return games.LocalUserId();
    };
    std::string first = signedInId(data.Path());
    EXPECT_EQ(signedInId(data.Path()), first);
    EXPECT_NE(signedInId(other.Path()), first);

    // Spoils the stored id. The next sign-in must replace it with a new one, and the one after
    // that must find the new one stored.
    std::ofstream(data.Path() / PlayGamesPlatform::kPlayerIdFileName) << "not an id\n";
    std::string renewed = signedInId(data.Path());
    EXPECT_NE(renewed, first);
    EXPECT_EQ(signedInId(data.Path()), renewed);
}

}  // namespace
}  // namespace platform
