/*
 * Starts a whole client against a running backend twice, first with nothing stored and then with
 * the session the first run saved. StartClient sets the backend URL, writes the given preferences
 * and runs the client until a scene is requested and quests, trophy road and user data have
 * arrived. StoredSessionOf reads the saved session back in the form StartClient accepts, which
 * links the two runs. Which requests were made is judged from each client's own log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Preferences.h"
#include "engine/device/Device.h"
#include "online/auth/StoredSession.h"
#include "online/auth/UserAuthCanvasService.h"
#include "online/quest/QuestService.h"
#include "online/trophy/TrophyRoadService.h"
#include "online/user/UserDataService.h"
#include "tests/online/integration/LocalServers.h"
#include "tests/online/support/BackendWorld.h"

namespace Glimmets {
namespace {

using namespace std::chrono_literals;
using engine::LogLevel;

// The local backend on free loopback ports, and one client start-up against it.
class LocalBackendSignInTest : public ::testing::Test {
protected:
    // The server belongs to the fixture and not to a client, so an account registered in the first
    // run still exists for the second.
    LocalBackendSignInTest() { server_ = testing::StartLocalServers(5); }

    // Starts the client with the stored session given, up to its first scene request.
    std::unique_ptr<testing::BackendWorld> StartClient(
        const std::vector<std::pair<std::string, std::string>>& stored) {
        auto client = std::make_unique<testing::BackendWorld>(false);
        OnlineSettings settings;
        settings.backendUrl = "http://127.0.0.1:" + std::to_string(server_->GetPorts().http);
        EXPECT_TRUE(OnlineSettings::Set(settings));
        // Stored values go in after the world is built and before Start, so that start-up can find
        // them. An empty list writes nothing, which stands for a fresh device.
        for (const auto& [key, value] : stored)
            engine::PlayerPrefs::SetString(key, value);
        client->Start();
        // The scene request alone is not enough, since the tests also read data that may arrive
        // later. A timeout is recorded as a failure, but the client is still returned.
        EXPECT_TRUE(client->RunUntil(
            [&client] {
                return !client->sceneRequests.empty() && client->Get<QuestService>().Version > 0 &&
                       client->Get<TrophyRoadService>().IsReady() &&
                       !client->Get<UserDataService>().userData.allGlimmets.empty();
            },
            10s));
        return client;
    }
    // Returns the save time, auth values and user info as key and value pairs, ready to be passed
    // to StartClient.
    static std::vector<std::pair<std::string, std::string>> StoredSessionOf() {
        std::vector<std::pair<std::string, std::string>> stored;
        for (const char* key : {StoredSession::kSaveTimeKey, StoredSession::kAuthValuesKey,
                                StoredSession::kUserInfoKey})
            stored.emplace_back(key, engine::PlayerPrefs::GetString(key));
        return stored;
    }

    std::unique_ptr<devserver::DevServer> server_;
};

TEST_F(LocalBackendSignInTest, AFreshDeviceSignsUpAndASecondRunReusesTheSession) {
    // Declared outside the block so that it outlives the first client, which is destroyed at the
    // closing brace before the second one starts.
    std::vector<std::pair<std::string, std::string>> session;
    {
        auto client = StartClient({});
        const auto& log = client->world.log();
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Http Request: /v1/user/checkEmail"));
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Successfully registered."));
        // An assertion that stops the test, because the next line reads element 0.
        ASSERT_EQ(client->sceneRequests.size(), 1u);
        EXPECT_EQ(client->sceneRequests[0].type, SceneTypes::PvPTutorial);
        const UserData& data = client->Get<UserDataService>().userData;
        ASSERT_TRUE(data.profileData && data.profileData->user);
        EXPECT_EQ(data.profileData->user->hashId, data.userInfoData->user->hashId);
        EXPECT_FALSE(client->Get<TrophyRoadService>().AllTrophyItemDatas.empty());
        // The device account's password is derived again from the device identifier, so the log
        // can be searched for the exact text that must not appear in it.
        std::string password =
            UserAuthCanvasService::DeviceAccountOf(engine::Device::uniqueIdentifier(), "m")
                .password;
        EXPECT_FALSE(log.Contains(password));
        session = StoredSessionOf();
    }
    auto again = StartClient(session);
    const auto& log = again->world.log();
    // Neither the email check nor a login may be requested when a session is stored; the profile
    // is still fetched from the backend.
    EXPECT_FALSE(log.Contains("Http Request: /v1/user/checkEmail"));
    EXPECT_FALSE(log.Contains("Http Request: /v1/user/login"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Http Request: /v2/user/profile"));
    EXPECT_EQ(again->sceneRequests.size(), 1u);
}

}  // namespace
}  // namespace Glimmets
