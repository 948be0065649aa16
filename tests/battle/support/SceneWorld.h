#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/arena/MapBase.h"
#include "battle/camera/PvPCameraController.h"
#include "battle/events/BattleEvents.h"
#include "battle/flow/PvPGlimmetReviveController.h"
#include "battle/flow/PvPModeController.h"
#include "battle/interfaces/IBotControl.h"
#include "battle/interfaces/PvPUIController.h"
#include "battle/log/PvPAnalyticsController.h"
#include "battle/scene/PvPCombatController.h"
#include "battle/scene/PvPControllerService.h"
#include "battle/scene/PvPMapCreator.h"
#include "battle/scene/RandomNameGenerator.h"
#include "battle/sync/PvpSocketController.h"
#include "engine/testing/TestWorld.h"
#include "foundation/events/FoundationEvents.h"
#include "online/catalogue/GlimmetDataService.h"
#include "online/data/PvpPersistentSceneData.h"
#include "online/events/OnlineEvents.h"
#include "online/transport/SocketConnectionService.h"
#include "online/transport/TransportEvents.h"
#include "online/user/UserDataService.h"
#include "platform/net/FakeSocketFactory.h"
#include "tests/battle/support/BattleWorld.h"

namespace Glimmets::PvP::testing {

// A bot's combat controller that keeps the user-info datagrams handed to it.
class RecordingCombatController : public PvPCharacterCombatController {
public:
    std::vector<UserInfoCommand> userInfos;
    void ProcessUserInfo(const UserInfoCommand& cmd) override { userInfos.push_back(cmd); }
};

// A bot that records what the battle scene asked of its driver.
class TestBot : public TestCharacter, public IBotControl {
public:
    std::vector<std::string> driver;
    engine::Color groundCircle;
    int teamMateOf = -1;

    void MakeDecision() override { driver.push_back("decide"); }
    void ClaimCharacterControl() override { driver.push_back("release"); }
    void EnterDeadState() override {
        driver.push_back("dead");
        OnDeath();
    }
    void ShowAsTeamMate(const engine::Color& circle, int localTeam) override {
        groundCircle = circle;
        teamMateOf = localTeam;
    }
};

// A map with spawn lists of points laid out by the test; counts its special settings.
class TestMap : public MapBase {
public:
    int specialSettings = 0;
    void SetSpecialSettings() override { ++specialSettings; }
};

// Mode rules that record their start and restores.
class FakeModeRules : public IModeRules {
public:
    int inits = 0;
    std::vector<int> restoredHosts;
    int playerStars = 0;
    int bestStars = 0;

    void Init(PvPCharacterStateMachine&, const PlayerRoster&) override { ++inits; }
    void UpdateGameDataAfterReconnection(const RoomInfoCommand& info) override {
        restoredHosts.push_back(info.host);
    }
    int GetPlayerStarScore() const override { return playerStars; }
    int GetBestStarScore() const override { return bestStars; }
};

// One participant of a start message.
struct Participant {
    int id = 0;
    int team = 0;
    bool ai = false;
    std::string assetCode = "TEST";
};

// The battle scene over the real transport on fake sockets, whose receiving threads deliver
// messages and datagrams as the real ones do: the events, the signed-in user (id 1 unless set),
// the creature catalogue with one test creature ("TEST") and a map with spawn lists; Start
// places the battle scene's controllers and sets the battle up.
class SceneWorld {
public:
    explicit SceneWorld(int localUserId = 1);
    ~SceneWorld();

    static StartCommand MakeStart(int host, const std::vector<Participant>& users);
    // Selects a game mode as the lobby does.
    static void SelectMode(GameModeType type, int totalPlayers = 2);
    // Spawn lists of count points each, point i of list l at (10 l + i, 0, 5).
    void SetSpawnLists(const std::vector<int>& counts);
    // A new map in place of the current one (which is destroyed), with spawn lists of 3 and 3.
    void ReplaceMap();
    // Keeps the start message for the battle, places the battle's service, starts the services
    // and runs the set-up.
    void Start(std::optional<StartCommand> start);
    // Starts the services there are and authorises a connection to room 9 over the fake
    // sockets, as the waiting room leaves it; false when it did not come up.
    bool Connect();
    // Frames (paced a little, for the fake sockets' threads) until the condition holds.
    bool Until(const std::function<bool()>& condition);
    // Steps game time and the steady clock together; a healthy server's keep-alive comes every
    // second while the connection is up.
    void Step(double seconds);

    // The battle server's side of the connection.
    void DeliverMessage(const std::string& json);
    void DeliverDatagram(const std::vector<std::uint8_t>& bytes);
    std::vector<std::string> MessagesSent() const;
    // The datagrams sent with a tag, in order.
    std::vector<std::vector<std::uint8_t>> DatagramsSent(const std::string& tag) const;
    // The tags of every datagram sent, in order.
    std::vector<std::string> DatagramTags() const;

    PvPCharacterStateMachine* Character(int id) const { return roster->AllPlayers.Find(id); }
    TestBot* Bot(int id) const { return dynamic_cast<TestBot*>(Character(id)); }
    RecordingCombatController* Combat(int id) const {
        auto* character = Character(id);
        return character ? character->CombatController->GetType<RecordingCombatController>()
                         : nullptr;
    }
    PvPPlayerStateMachine* Player() const { return roster->InstantiatedPlayer.Get(); }
    int Count(const std::string& logLine) const;

    engine::testing::TestWorld world;
    std::shared_ptr<platform::FakeSocketFactory> sockets =
        std::make_shared<platform::FakeSocketFactory>();
    std::vector<SceneLoadEventData> sceneRequests;
    int battleStarts = 0;
    std::vector<bool> freezes;
    std::vector<bool> battleFinished;
    int framesSinceKeepAlive = 0;

    ServiceLocator* locator = nullptr;
    UserDataService* userData = nullptr;
    SocketConnectionService* transport = nullptr;
    BattleStartReceivedEvent* battleStartReceived = nullptr;
    FreezeBattleEvent* freeze = nullptr;
    BattleStartEvent* battleStart = nullptr;
    GlimmetDeadEvent* deadEvent = nullptr;
    PvPControllerService* service = nullptr;
    PvPCombatController* roster = nullptr;
    RandomNameGenerator* names = nullptr;
    PvpSocketController* sync = nullptr;
    PvPMapCreator* mapCreator = nullptr;
    PvPModeController* flow = nullptr;
    PvPGlimmetReviveController* revive = nullptr;
    PvPAnalyticsController* analytics = nullptr;
    PvPCameraController* cameras = nullptr;
    PvPUIController* ui = nullptr;
    FakeDeadPanel* deadPanel = nullptr;
    engine::GameObject* disconnectedPanel = nullptr;
    engine::TextLabel* pingText = nullptr;
    engine::GameObject* pingImage = nullptr;
    TestMap* map = nullptr;

private:
    // The battle scene's controllers, as the scene loaded after the waiting room places them.
    void PlaceBattleScene();
    std::shared_ptr<platform::FakeTcpClient> Tcp() const;
    std::shared_ptr<platform::FakeUdpSocket> Udp() const;
};

// A connected battle of the local player (1) with the given others, set up and running.
struct RunningBattle {
    explicit RunningBattle(int host,
                           std::vector<Participant> others = {{2, 0, true}, {3, 0, true}}) {
        EXPECT_TRUE(w.Connect());
        SceneWorld::SelectMode(GameModeType::Duel);
        others.insert(others.begin(), Participant{1});
        w.Start(SceneWorld::MakeStart(host, others));
    }
    SceneWorld w;
};

}  // namespace Glimmets::PvP::testing
