/*
 * Plays battles through the scene's message, datagram and event paths and checks how they end, how
 * the dead come back and how the round timer finishes. Most tests start a connected battle, act on
 * it with a kill, a freeze or a server message, then step the clock to either side of a deadline.
 * The fakes record what the flow tells the interface. The revive tests also cover who decides: the
 * local clock, the owner's reports, or silence from that owner. The last test needs no battle and
 * drives the countdown alone.
 */
#include <gtest/gtest.h>

#include "battle/characters/buffs/CharacterDebuffs.h"
#include "battle/characters/buffs/PvpCharacterBuffController.h"
#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "battle/flow/PvPCountdownController.h"
#include "engine/camera/Camera.h"
#include "foundation/prefs/PrefDataUtility.h"
#include "online/protocol/Json.h"
#include "tests/battle/support/SceneWorld.h"

namespace Glimmets::PvP::testing {
namespace {

// Keeps the result of each opening but only the latest rank, so a second opening would show as a
// longer list.
class FakeEndgamePanel : public EndgamePanel {
public:
    std::vector<bool> opened;
    int rank = 0;
    void Init(bool isWon, PvPCharacterStateMachine&, const UserGainCommand& gain) override {
        opened.push_back(isWon);
        rank = gain.ur;
    }
};

// Keeps every value shown, so a test can check the first and the latest number.
class FakeTimerText : public TimerText {
public:
    std::vector<float> shown;
    void SetText(float seconds) override { shown.push_back(seconds); }
};

// Adds nothing to its base; the test fires the base's done event by hand instead of waiting for
// it.
class FakeLastSeconds : public DuelLastSecondCountDown {};

// A connected Duel of the local player (1) against bot 2, running, on a map with a death zone.
struct Duel {
    // The order matters: the death zone must be on the map and the mode selected before the start
    // message, because battle start switches the zone off in some modes. The connection is checked
    // with EXPECT since ASSERT returns from the function, which a constructor does not allow.
    explicit Duel(GameModeType mode = GameModeType::Duel) {
        w.map->DeathZone = &w.world.Create("death zone");
        EXPECT_TRUE(w.Connect());
        SceneWorld::SelectMode(mode);
        w.Start(SceneWorld::MakeStart(1, {{1}, {2, 0, true}}));
    }
    SceneWorld w;
};

TEST(MatchFlowTest, OnlyTheFirstGainMessageEndsTheBattleAndTheEndFollowsASecondLater) {
    struct Case {
        int rank;
        bool won;
    };
    // Only rank 1 counts as a win; a rank of -1 ends the battle as a loss.
    for (const Case c : {Case{1, true}, Case{2, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.rank);
        Duel duel;
        SceneWorld& w = duel.w;
        auto& panelObject = w.world.Create("end");
        auto& panel = panelObject.AddComponent<FakeEndgamePanel>();
        // Starts hidden, so finding it active later proves that the flow opened it.
        panelObject.SetActive(false);
        w.flow->EndgamePanel = &panel;
        auto& canvas = w.world.Create("canvas");
        w.ui->MainCanvas = &canvas;
        auto& modeCanvas = w.world.Create("mode canvas");
        w.ui->InterfaceCanvas = &modeCanvas;
        auto& camera = w.world.Create("battle camera").AddComponent<engine::Camera>();
        w.cameras->MainCamera = &camera;
        w.Player()->CombatController->KillCount = 2;
        // The match total is kept in the preferences, so the test compares it with its value
        // before the end and not with a fixed number.
        const int matches = PrefCacheSystem::PrefDataUtility::TotalMatchNumber();
        // Forgets the freezes recorded while the battle started; the one expected below then
        // belongs to the gain message.
        w.freezes.clear();

        w.DeliverMessage(R"({"c":"gainV2","ur":)" + std::to_string(c.rank) +
                         R"(,"bf":10,"af":18})");
        // A second gain message with a different rank and totals. Were it handled, there would be
        // a second freeze and match count, and the losing cases would turn into wins.
        w.DeliverMessage(R"({"c":"gainV2","ur":1,"bf":0,"af":99})");
        w.world.Frames(2);
        EXPECT_EQ(w.freezes, std::vector<bool>{true});
        EXPECT_EQ(w.service->BattleLog->WonRoundCount, 2);
        EXPECT_EQ(PrefCacheSystem::PrefDataUtility::TotalMatchNumber(), matches + 1);
        // Together with the two frames this stays below one second, so nothing has closed yet; the
        // next 0.2 s crosses it.
        w.Step(0.9);
        EXPECT_TRUE(w.battleFinished.empty());
        EXPECT_TRUE(canvas.activeSelf());
        w.Step(0.2);
        EXPECT_EQ(w.battleFinished, std::vector<bool>{c.won});
        EXPECT_EQ(panel.opened, std::vector<bool>{c.won});
        EXPECT_EQ(panel.rank, c.rank) << "the first gain message";
        EXPECT_TRUE(panelObject.activeSelf());
        EXPECT_FALSE(canvas.activeSelf());
        EXPECT_FALSE(modeCanvas.activeSelf());
        EXPECT_FALSE(camera.gameObject().activeSelf());
        EXPECT_EQ(w.flow->IsWon(), c.won);
        EXPECT_FALSE(w.sync->IsCheckClaimControlRunning());
    }
}

TEST(MatchFlowTest, DamageOverTimeLandingAfterTheGainMessageHurtsNobody) {
    Duel duel;
    SceneWorld& w = duel.w;
    auto* player = w.Player();
    player->BuffController->AddContinuousDamageDeBuff(
        std::make_shared<Buffs::BurnDamageDeBuff>(5, nullptr, *player, 3));
    // Long enough for the burn to hurt at least once. Without that the final comparison would hold
    // even if the burn never worked.
    w.Step(1.1);
    const float before = player->CombatController->DamageTaken;
    EXPECT_GT(before, 0);
    w.DeliverMessage(R"({"c":"gainV2","ur":2})");
    w.Step(2.5);
    EXPECT_EQ(player->CombatController->DamageTaken, before);
}

TEST(MatchFlowTest, WantedRecordsTheStarsAndWhetherNobodyHadAsMany) {
    // The player has 4 stars. Against a best of 3 it is the best player; against a best of 4 it is
    // a tie, which does not count.
    for (int best : {3, 4}) {
        Duel wanted(GameModeType::Wanted);
        SceneWorld& w = wanted.w;
        auto& rules = w.world.Create("wanted").AddComponent<FakeModeRules>();
        rules.playerStars = 4;
        rules.bestStars = best;
        w.flow->WantedCombatInterface = &rules;
        w.DeliverMessage(R"({"c":"gainV2","ur":1})");
        w.world.Frame();
        EXPECT_EQ(w.service->BattleLog->CollectedStarCount, 4);
        EXPECT_EQ(w.service->BattleLog->IsBestPlayer, best < 4);
        EXPECT_EQ(w.service->BattleLog->WonRoundCount, 0);
    }
}

TEST(MatchFlowTest, TheModesThatReviveBringTheDeadBackAtTheirTeamsSpawnPoints) {
    const std::pair<GameModeType, bool> modes[] = {
        {GameModeType::Duel, true},         {GameModeType::Wanted, true},
        {GameModeType::TreasureHunt, true}, {GameModeType::Deathmatch, false},
        {GameModeType::Contagion, false},   {GameModeType::Team, false},
        {GameModeType::Shootout, false},
    };
    for (const auto& [mode, revives] : modes) {
        SCOPED_TRACE(static_cast<int>(mode));
        Duel battle(mode);
        SceneWorld& w = battle.w;
        // A different split from reviving: Duel revives too, but keeps its death zone.
        const bool zoneOff = mode == GameModeType::Wanted || mode == GameModeType::TreasureHunt;
        EXPECT_EQ(w.map->DeathZone->activeSelf(), !zoneOff) << "switched off at battle start";
        std::vector<PvPCharacterStateMachine*> revived;
        w.locator->Get<GlimmetReviveEvent>()->Subscribe(
            [&](PvPCharacterStateMachine* c) { revived.push_back(c); });
        auto* bot = w.Character(2);
        // Away from the spawn points and above the ground, so the position checked after the
        // revive can only come from being moved.
        bot->transform().SetPosition({7, 3, 7});
        bot->InstantKill();
        // Just past the revive time, so in the modes without revival the bot is still dead because
        // nothing brings it back, not because it is too early.
        w.Step(w.revive->_reviveTime + 0.1);
        EXPECT_EQ(bot->IsDead, !revives);
        EXPECT_EQ(revived, revives ? std::vector<PvPCharacterStateMachine*>{bot}
                                   : std::vector<PvPCharacterStateMachine*>{});
        if (revives) {
            const engine::Vector3 at = bot->transform().position();
            EXPECT_EQ(at.y, 0);
            EXPECT_EQ(at.z, 5) << "a spawn point of list 0";
        }
    }
}

// The first half freezes a running revive, and the second cuts the connection during one. A freeze
// pushes the deadline back, while a lost connection only holds the revive up until it returns.
TEST(MatchFlowTest, ReviveDeadlinesHoldWhileFrozenAndNothingRevivesWhileDisconnected) {
    Duel duel;
    SceneWorld& w = duel.w;
    auto* player = w.Player();
    player->InstantKill();
    EXPECT_TRUE(w.deadPanel->gameObject().activeSelf());
    w.freeze->Fire(true);
    w.Step(3);
    w.freeze->Fire(false);
    // The three frozen seconds are left out, so 0.2 s of the wait remains, which is also what the
    // dead panel shows. The next 0.3 s completes it.
    w.Step(w.revive->_reviveTime - 0.2);
    EXPECT_TRUE(player->IsDead) << "the frozen seconds did not count";
    EXPECT_NEAR(w.deadPanel->shown, 0.2, 0.05);
    w.Step(0.3);
    EXPECT_FALSE(player->IsDead);
    EXPECT_FALSE(w.deadPanel->gameObject().activeSelf());

    auto* bot = w.Character(2);
    bot->InstantKill();
    auto tcp = w.sockets->TcpClients().back();
    tcp->DropConnection("gone");
    ASSERT_TRUE(w.Until([&] { return w.transport->State() == SocketState::Disconnected; }));
    // Twice the revive time, so the deadline has long passed and only the missing connection keeps
    // the bot dead.
    w.Step(w.revive->_reviveTime * 2);
    EXPECT_TRUE(bot->IsDead);
    ASSERT_TRUE(w.Connect());
    w.freeze->Fire(false);
    w.world.Frames(2);
    EXPECT_FALSE(bot->IsDead) << "an overdue revive happens once the connection is back";
}

TEST(MatchFlowTest, ARivalSeenDeadBeforeItsOwnerSawItRevivesOnlyWhenItsOwnerSaysSo) {
    SceneWorld w;
    ASSERT_TRUE(w.Connect());
    SceneWorld::SelectMode(GameModeType::Duel);
    w.Start(SceneWorld::MakeStart(1, {{1}, {2}}));
    auto* rival = w.Character(2);
    UserInfoCommand info;
    info.u = 2;
    info.r = 9;
    info.rw = 1;
    // The echo of the owner's fatal report reached this client; the owner's own was lost, so
    // its user info says dead only a second later.
    rival->InstantKill();
    w.Step(1);
    info.dead = true;
    w.DeliverDatagram(Datagrams::Encode(info));
    // Datagrams arrive on a later step, so the test waits until the report is stored before it
    // counts on it.
    ASSERT_TRUE(w.Until([&] { return w.Combat(2)->userInfos.size() == 1; }));
    // With the second already stepped, the revive time since the local kill is over. The owner's
    // last report still says dead, and that wins over the local clock.
    w.Step(w.revive->_reviveTime);
    EXPECT_TRUE(rival->IsDead) << "its owner still has it dead";
    info.dead = false;
    w.DeliverDatagram(Datagrams::Encode(info));
    ASSERT_TRUE(w.Until([&] { return !rival->IsDead; }));
}

// Its owner reported it dead and then fell silent (its client was killed): it revives once the
// silence is as long as the host's wait before a hand-over, and the next grant gives it to the
// host's bot.
TEST(MatchFlowTest, ADeadRivalWhoseOwnerFellSilentRevivesAndGoesToTheHostsBot) {
    SceneWorld w;
    ASSERT_TRUE(w.Connect());
    SceneWorld::SelectMode(GameModeType::Duel);
    w.Start(SceneWorld::MakeStart(1, {{1}, {2}}));
    auto* rival = w.Character(2);
    UserInfoCommand info;
    info.u = 2;
    info.r = 9;
    info.rw = 1;
    info.dead = true;
    rival->InstantKill();
    w.DeliverDatagram(Datagrams::Encode(info));
    ASSERT_TRUE(w.Until([&] { return w.Combat(2)->userInfos.size() == 1; }));
    // The silence is counted from the owner's last report, not from the death. The steps land 0.2
    // s before the limit and then 0.1 s after it.
    const double silence = PvpSocketController::kRivalSilenceMs / 1000.0;
    w.Step(silence - 0.2);
    EXPECT_TRUE(rival->IsDead) << "its owner was heard within the wait";
    w.Step(0.3);
    EXPECT_FALSE(rival->IsDead);
    // Hands user 2 to this client, which is the host, so the character turns from a rival into a
    // local bot.
    w.DeliverMessage(R"({"c":"cc","u":2})");
    ASSERT_TRUE(w.Until(
        [&] { return rival->PlayerType == PvPCharacterStateMachine::PlayerTypes::localAI; }));
}

// The numbers come a second apart, starting with 24 for a countdown of 25. After 3.95 s the label
// shows 21; at 4 s it shows 20, hides, and the last-seconds object takes over. The finish callback
// waits for that object's done event.
TEST(MatchFlowTest, TheRoundTimerHandsOverToTheLastSecondsAtTwenty) {
    engine::testing::TestWorld world;
    auto& object = world.Create("countdown");
    auto& countdown = object.AddComponent<PvPCountdownController>();
    auto& label = world.Create("timer").AddComponent<FakeTimerText>();
    auto& lastSecondsObject = world.Create("last seconds");
    auto& lastSeconds = lastSecondsObject.AddComponent<FakeLastSeconds>();
    lastSecondsObject.SetActive(false);
    countdown.TimerText = &label;
    countdown._battleCountdown = &lastSecondsObject;
    int finished = 0;
    countdown.OnCountdownFinish.Add([&] { ++finished; });

    countdown.StartCountdown(25);
    world.Step(3.95);
    EXPECT_TRUE(countdown.IsCountdownActive());
    EXPECT_EQ(label.shown.front(), 24);
    EXPECT_EQ(label.shown.back(), 21);
    EXPECT_TRUE(label.gameObject().activeSelf());
    world.Step(0.2);
    EXPECT_FALSE(countdown.IsCountdownActive());
    EXPECT_EQ(label.shown.back(), 20);
    EXPECT_FALSE(label.gameObject().activeSelf());
    EXPECT_TRUE(lastSecondsObject.activeSelf());
    lastSeconds.OnLastSecondCountDownDone.Fire();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(countdown.CountdownInSeconds(), 0);

    // Fires the same event again after disabling, so a listener left behind would raise the count
    // to 2.
    countdown.SetEnabled(false);
    lastSeconds.OnLastSecondCountDownDone.Fire();
    EXPECT_EQ(finished, 1) << "a disabled countdown no longer listens";
}

}  // namespace
}  // namespace Glimmets::PvP::testing
