/*
 * Drives a WaitingRoomManager through joining, counting up, reporting ready and loading the
 * battle, over fake sockets. Each test builds a Room, which creates the popup objects, the manager
 * and its label and button, and then connects, delivers server messages as JSON text and steps the
 * world. Results are read back from outside: the exact messages sent, the label and button, and
 * the scene requests recorded by the world. Two room numbers are in play, 9 for the connection and
 * 17 in the server's answer, so a test can tell which one was used.
 */
#include <gtest/gtest.h>

#include "battle/waiting/WaitingRoomManager.h"
#include "engine/Random.h"
#include "foundation/popups/PopupControllerService.h"
#include "foundation/popups/PopupManager.h"
#include "online/protocol/Json.h"
#include "tests/battle/support/SceneWorld.h"

namespace Glimmets::PvP::testing {
namespace {

// The waiting room of a mode over the transport on fake sockets, with the popups.
struct Room {
    // The world member is constructed before this body runs, so the mode is selected after the
    // world exists but before the manager does. The build scope stays open to the end of the body,
    // which lets the manager's fields be filled in before it closes.
    explicit Room(bool autoReady, int players = 6, GameModeType mode = GameModeType::Deathmatch) {
        SceneWorld::SelectMode(mode, players);
        engine::BuildScope build;
        auto& popupObject = w.world.Create("popups");
        popupObject.AddComponent<PopupManager>();
        popupObject.AddComponent<PopupControllerService>();
        auto& object = w.world.Create("waiting room");
        manager = &object.AddComponent<WaitingRoomManager>();
        manager->_autoReady = autoReady;
        label = &w.world.Create("count").AddComponent<engine::TextLabel>();
        button = &w.world.Create("ready").AddComponent<engine::Button>();
        manager->_rivalCountText = label;
        manager->_readyButton = button;
    }
    // Connects and answers the join.
    void Join(int roomId = 17) {
        EXPECT_TRUE(w.Connect());
        // The answer is held back until the manager's own join for room 9 has gone out, so it
        // never arrives ahead of the request.
        EXPECT_TRUE(w.Until([&] { return Sent(R"({"id":9,"c":"j","u":0})") == 1; }));
        w.DeliverMessage(R"({"c":"j","roomId":)" + std::to_string(roomId) + "}");
    }
    // Compares whole texts, so key order and spacing count, and a message sent twice counts as
    // two.
    int Sent(const std::string& message) const {
        int count = 0;
        for (const auto& m : w.MessagesSent())
            count += m == message;
        return count;
    }

    // The pointers below refer to components of objects created in this world and own nothing.
    SceneWorld w;
    WaitingRoomManager* manager = nullptr;
    engine::TextLabel* label = nullptr;
    engine::Button* button = nullptr;
};

TEST(WaitingRoomTest, TheCounterClimbsToTheModesPlayersAndTheReadyFollowsOnce) {
    // The starting count is random, so the bounds are tried with several seeds.
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        Room room(true);
        // Seeded after the room is built and right before the first frame, so that building it
        // draws nothing from the seeded sequence.
        engine::Random::InitState(seed);
        room.w.world.Frame();
        const int first = room.manager->CurrentPlayerCount();
        // A start of 1 to 5 leaves at least one step to climb before 6/6.
        EXPECT_GE(first, 1);
        EXPECT_LE(first, 5);
        EXPECT_EQ(room.label->text(), std::to_string(first) + "/6");
        room.Join();
        std::vector<std::string> shown;
        // Stops at the frame that sends the ready, or after 300 frames so that a missing ready
        // fails instead of hanging. Only changed texts are kept: a start at 1/6 can give 1/6 to
        // 6/6, six entries for five steps. A text that first appears in the last frame is not
        // recorded, hence the separate check for 6/6.
        for (int frame = 0; frame < 300 && room.Sent(R"({"c":"r","u":0})") == 0; ++frame) {
            if (shown.empty() || shown.back() != room.label->text())
                shown.push_back(room.label->text());
            room.w.world.Frame();
        }
        EXPECT_EQ(room.label->text(), "6/6");
        EXPECT_LE(shown.size(), 6u) << "at most five steps after the join";
        EXPECT_EQ(PvpPersistentSceneData::RoomId, 17);
        EXPECT_EQ(room.w.transport->RoomId.load(), 9) << "the room of the connection";
        // Two more seconds give a repeated ready the time to show up.
        room.w.Step(2);
        EXPECT_EQ(room.Sent(R"({"c":"r","u":0})"), 1);
    }
}

TEST(WaitingRoomTest, TheJoinUsesTheManualRoomOrTheConnectedOne) {
    struct Case {
        bool manual;
        int manualRoom;
        int joined;
    };
    // In turn: a manual number is ignored while the manual flag is off, used when it is on, and
    // passed over when it is 0, which falls back to the connection's room 9.
    for (const Case c : {Case{false, 33, 9}, Case{true, 33, 33}, Case{true, 0, 9}}) {
        Room room(true);
        room.w.transport->ManualConnection = c.manual;
        room.w.transport->ManualRoomId = c.manualRoom;
        room.w.transport->manualIP = "10.0.0.5";
        ASSERT_TRUE(room.w.Connect());
        const std::string join = R"({"id":)" + std::to_string(c.joined) + R"(,"c":"j","u":0})";
        EXPECT_TRUE(room.w.Until([&] { return room.Sent(join) == 1; }));
        room.manager->JoinRoom(0);
        // Where the first join already went to 9, this one makes two identical messages; where it
        // went to 33, it is the first for 9. The second case also shows that an explicit 0 does
        // not pick up the manual number.
        EXPECT_EQ(room.Sent(R"({"id":9,"c":"j","u":0})"), c.joined == 9 ? 2 : 1)
            << "room 0 is the connected room";
    }
}

TEST(WaitingRoomTest, WithoutAutomaticReadyTheButtonSendsItOnce) {
    // Two players keep the climb short, so one second after the join is enough to open the button.
    Room room(false, 2);
    room.w.world.Frame();
    EXPECT_FALSE(room.button->interactable());
    room.Join();
    room.w.Step(1);
    EXPECT_TRUE(room.button->interactable());
    EXPECT_EQ(room.Sent(R"({"c":"r","u":0})"), 0);
    EXPECT_TRUE(room.button->Click());
    EXPECT_FALSE(room.button->Click()) << "the tap disabled it";
    // Raises the event directly, past the check that made the second Click fail. The count of one
    // below therefore needs a guard in the manager, not just the disabled button.
    room.button->onClick.Invoke();
    EXPECT_EQ(room.Sent(R"({"c":"r","u":0})"), 1);
}

TEST(WaitingRoomTest, EachModeLoadsItsMapSceneAndThenTheBattleScene) {
    const std::pair<GameModeType, SceneTypes> table[] = {
        {GameModeType::Duel, SceneTypes::DuelMapScene},
        {GameModeType::Deathmatch, SceneTypes::DeathmatchMapScene},
        {GameModeType::Wanted, SceneTypes::WantedMapScene},
        {GameModeType::Contagion, SceneTypes::ContagionMapScene},
        {GameModeType::TreasureHunt, SceneTypes::TreasureHuntMapScene},
        {GameModeType::Team, SceneTypes::TeamMapScene},
        {GameModeType::Shootout, SceneTypes::TeamMapScene},
    };
    for (const auto& [mode, scene] : table)
        EXPECT_EQ(WaitingRoomManager::MapScene(mode), scene);
    // A mode value without a map of its own gets the default scene.
    EXPECT_EQ(WaitingRoomManager::MapScene(static_cast<GameModeType>(3)),
              SceneTypes::defaultGameAction);

    Room room(false, 6, GameModeType::Shootout);
    room.Join();
    StartCommand start = SceneWorld::MakeStart(1, {{1}, {2}});
    start.roundTime = 90;
    room.w.DeliverMessage(Json::Serialize(start));
    // The same start is delivered twice before a frame runs, and still just one scene may be
    // requested.
    room.w.DeliverMessage(Json::Serialize(start));
    room.w.world.Frame();
    ASSERT_EQ(room.w.sceneRequests.size(), 1u) << "before the counter is full, and once";
    // Copied, not referenced, because the callback called below adds a second request to the same
    // container.
    const SceneLoadEventData map = room.w.sceneRequests[0];
    EXPECT_EQ(map.type, SceneTypes::TeamMapScene);
    EXPECT_EQ(map.action, LoadSceneAction::KillAll);
    EXPECT_FALSE(map.skipLoadingScene);
    ASSERT_TRUE(room.w.transport->LatestStartCommand.has_value());
    EXPECT_EQ(room.w.transport->LatestStartCommand->users.size(), 2u);
    // An exact comparison, which holds only while the clock reads the same as when the start was
    // handled, so the world must not be stepped in between.
    EXPECT_EQ(room.w.transport->LatestStartCommand->roundEndsAt,
              engine::CurrentClock().LocalNow() + std::chrono::seconds(90));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsBaseTutorialCompleted", 0), 1);
    // The map request carries the callback that asks for the battle scene. The map clears what was
    // loaded with KillAll, so the battle must follow with KeepCurrent or the map would go too.
    map.callback();
    ASSERT_EQ(room.w.sceneRequests.size(), 2u);
    EXPECT_EQ(room.w.sceneRequests[1].type, SceneTypes::PvPScene);
    EXPECT_EQ(room.w.sceneRequests[1].action, LoadSceneAction::KeepCurrent);
    EXPECT_TRUE(room.w.sceneRequests[1].skipLoadingScene);
}

TEST(WaitingRoomTest, ARefusalOrNoStartWithinAMinuteLeavesForTheLobby) {
    enum class Ending { refused, silent, started };
    for (Ending ending : {Ending::refused, Ending::silent, Ending::started}) {
        SCOPED_TRACE(static_cast<int>(ending));
        Room room(true);
        room.w.locator->Resolve();
        if (ending == Ending::refused) {
            // Starts the connection through the event, without the join exchange, so that the
            // refusal can answer the first thing the client sends.
            room.w.battleStartReceived->Fire(R"({"host":"10.0.0.5","port":"6930","roomId":9})");
            ASSERT_TRUE(room.w.Until([&] {
                auto tcp = room.w.sockets->TcpClients();
                return !tcp.empty() && !tcp.back()->Sent().empty();
            }));
            room.w.DeliverMessage(R"({"c":"auth","code":3,"message":"expired"})");
            // The outcome of this wait is checked by the size assertion further down.
            room.w.Until([&] { return !room.w.sceneRequests.empty(); });
        } else {
            room.Join();
            for (int i = 0; i < 59; ++i) {  // the server's keep-alives hold the connection
                room.w.DeliverMessage(R"({"c":"hc"})");
                room.w.Step(1);
            }
            // After 59 seconds nothing may have happened yet. The closing step of 1.1 seconds
            // brings the total to 60.1, just past the minute, and a start delivered before that
            // step must win over the timeout.
            EXPECT_TRUE(room.w.sceneRequests.empty());
            if (ending == Ending::started)
                room.w.DeliverMessage(Json::Serialize(SceneWorld::MakeStart(1, {{1}, {2}})));
            room.w.Step(1.1);
        }
        ASSERT_EQ(room.w.sceneRequests.size(), 1u);
        if (ending == Ending::started) {
            EXPECT_EQ(room.w.sceneRequests[0].type, SceneTypes::DeathmatchMapScene);
            continue;
        }
        EXPECT_EQ(room.w.sceneRequests[0].type, SceneTypes::PvP_Base);
        EXPECT_EQ(room.w.sceneRequests[0].action, LoadSceneAction::KillAll);
        room.w.world.Frames(2);
        // The popup's template is not available in this test, so the attempt to open it is counted
        // through the log message it leaves.
        EXPECT_EQ(room.w.Count("Popup template could not be loaded: GeneralFailedPopupPanel"), 1)
            << "the general failed popup was asked for";
        EXPECT_EQ(room.w.transport->State(), SocketState::Closed);
    }
}

}  // namespace
}  // namespace Glimmets::PvP::testing
