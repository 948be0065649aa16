/*
 * Checks the duel HUD: kills light pips for the side that scored, the third kill or the end of the
 * clock reports a result, and a reconnection restores the pips. DuelBattle connects the HUD to a
 * fake countdown, which is given the timer text and the big last-seconds count. Results arrive
 * through OnBattleEnd in ends, 1 when the player wins and 2 otherwise. Start has to run before a
 * kill or Step, since it sets the round time and calls Init.
 */
#include <gtest/gtest.h>

#include "modes/duel/DuelCombatInterface.h"
#include "modes/duel/DuelLastSecondCountDown.h"
#include "modes/framework/TimerText.h"
#include "tests/modes/support/ModesWorld.h"

namespace Glimmets::PvP::testing {
namespace {

using UI::DuelCombatInterface;

// Counts pips that are switched on, which may be fewer than KillCount: a side has three pips but
// kills go on counting.
int Lit(const DuelCombatInterface::DuelGlimmetInterfaceElement& side) {
    int lit = 0;
    for (const auto& pip : side.KillImages)
        lit += pip->gameObject().activeSelf();
    return lit;
}

// A duel between the local player (1) and character 2.
struct DuelBattle {
    DuelBattle() {
        countdown = &w.Widget<FakeRoundCountdown>("countdown");
        timer = &w.Widget<UI::TimerText>("timer");
        timer->_timerText = &w.Label("timer label");
        countdown->TimerText = timer;
        last = &w.Object("last seconds", false).AddComponent<Glimmets::DuelLastSecondCountDown>();
        last->_countText = &w.Label("count");
        last->_timeOverText = &w.Label("time over");
        last->_timeOverText->gameObject().SetActive(false);
        countdown->LastSeconds = last;

        duel = &w.MakeHud<DuelCombatInterface>();
        duel->CountdownController = countdown;
        for (auto* side : {&duel->_playerInterfaceElement, &duel->_enemyInterfaceElement}) {
            side->ProfileImage = &w.Image("portrait");
            for (int i = 0; i < 3; ++i)
                side->KillImages.emplace_back(
                    &w.Object("pip", false).AddComponent<engine::Image>());
        }
        duel->OnBattleEnd = [this](int result) { ends.push_back(result); };
    }

    // The round time goes into the start message before Init, which takes the round's length from
    // it.
    void Start(int roundTime) {
        w.transport->start.roundTime = roundTime;
        duel->Init(player, w.battle.roster->AllPlayers);
        w.Frame();
    }
    std::string Count() const { return last->_countText->text(); }

    ModesWorld w;
    PvPPlayerStateMachine& player = w.Player();
    TestCharacter& enemy = w.Character(2);
    FakeRoundCountdown* countdown = nullptr;
    UI::TimerText* timer = nullptr;
    Glimmets::DuelLastSecondCountDown* last = nullptr;
    DuelCombatInterface* duel = nullptr;
    std::vector<int> ends;
};

// Tests with TEST_F get one battle; the table tests build a fresh DuelBattle for each case,
// because kills and results pile up in it.
class DuelTest : public ::testing::Test, public DuelBattle {};

TEST_F(DuelTest, StartShowsPortraitsAndRoundTimeAndStartsTheCountdown) {
    Start(125);
    EXPECT_TRUE(duel->gameObject().activeSelf());
    EXPECT_EQ(duel->_playerInterfaceElement.ProfileImage->sprite(), "profile1");
    EXPECT_EQ(duel->_enemyInterfaceElement.ProfileImage->sprite(), "profile2");
    EXPECT_EQ(countdown->starts, 1);
    EXPECT_TRUE(w.log().Contains("Countdown in seconds: 125"));
    EXPECT_TRUE(w.log().Contains("Round ends at: "));
    // 125 - 0.9 leaves 124.1 s, which is 2 minutes and 4 whole seconds.
    w.Step(0.9);
    EXPECT_EQ(timer->_timerText->text(), "02:04");
}

TEST(DuelTableTest, ThirdKillOfASideLightsItsPipsAndEndsWithItsResult) {
    struct Case {
        bool playerKills;
        int result;
    };
    for (Case c : {Case{true, 1}, Case{false, 2}}) {
        DuelBattle t;
        t.Start(120);
        // The casts give both branches the common base type; the player and the enemy are of
        // different classes.
        auto& killer = c.playerKills ? static_cast<PvPCharacterStateMachine&>(t.player) : t.enemy;
        auto& victim = c.playerKills ? static_cast<PvPCharacterStateMachine&>(t.enemy) : t.player;
        auto& side =
            c.playerKills ? t.duel->_playerInterfaceElement : t.duel->_enemyInterfaceElement;
        for (int kill = 1; kill <= 3; ++kill) {
            EXPECT_TRUE(t.ends.empty());
            t.w.Kill(victim, killer);
            EXPECT_EQ(Lit(side), kill);
        }
        EXPECT_EQ(t.ends, std::vector<int>{c.result});
        EXPECT_EQ(t.countdown->stops, 1);
        // A fourth kill is counted without a pip and repeats the win step.
        t.w.Kill(victim, killer);
        EXPECT_EQ(side.KillCount, 4);
        EXPECT_EQ(Lit(side), 3);
        EXPECT_EQ(t.ends, (std::vector<int>{c.result, c.result}));
    }
}

// Naming the victim as its own killer is how these tests report a death nobody dealt.
TEST_F(DuelTest, ADeathWithoutADamageDealerCreditsNoSide) {
    Start(120);
    w.Kill(player, player);
    w.Kill(enemy, enemy);
    EXPECT_EQ(duel->_playerInterfaceElement.KillCount, 0);
    EXPECT_EQ(duel->_enemyInterfaceElement.KillCount, 0);
    EXPECT_EQ(Lit(duel->_playerInterfaceElement) + Lit(duel->_enemyInterfaceElement), 0);
}

// The first 9.05 s of 30 leave about 20.95, and the big count has taken over at 20. After 19.5 s
// more it shows 1, and one further second brings 0 and the result. Equal kills, 1-1 or 0-0, give
// result 2; the player needs strictly more for a 1. The last 3 s check that the result comes once.
TEST(DuelTableTest, TimeRunningOutHandsOverToTheBigCountWhoseEndComparesKills) {
    struct Case {
        int playerKills, enemyKills, result;
    };
    for (Case c : {Case{1, 1, 2}, Case{2, 1, 1}, Case{0, 0, 2}}) {
        DuelBattle t;
        t.Start(30);
        for (int i = 0; i < c.playerKills; ++i)
            t.w.Kill(t.enemy, t.player);
        for (int i = 0; i < c.enemyKills; ++i)
            t.w.Kill(t.player, t.enemy);
        t.w.Step(5.05);
        EXPECT_EQ(t.timer->_timerText->text(), "00:24");
        EXPECT_FALSE(t.last->gameObject().activeSelf());
        t.w.Step(4);
        EXPECT_TRUE(t.last->gameObject().activeSelf());
        EXPECT_FALSE(t.timer->gameObject().activeSelf());
        EXPECT_EQ(t.Count(), "20");
        t.w.Step(19.5);
        EXPECT_EQ(t.Count(), "1");
        EXPECT_TRUE(t.ends.empty());
        t.w.Step(1);
        EXPECT_EQ(t.Count(), "0");
        EXPECT_TRUE(t.last->_timeOverText->gameObject().activeSelf());
        EXPECT_EQ(t.ends, std::vector<int>{c.result});
        t.w.Step(3);
        EXPECT_EQ(t.ends.size(), 1u);
    }
}

TEST_F(DuelTest, AShortRoundStartsTheBigCountOnTheFirstFrameFromItsBeginNumber) {
    Start(15);
    w.Frame();
    EXPECT_TRUE(last->gameObject().activeSelf());
    EXPECT_EQ(Count(), "20");
}

// The third kill does not stop the big count once it runs: 21 s later it has reached 0 and
// compares kills, 3 to 0, for a second result of 1.
TEST_F(DuelTest, AThirdKillInTheLastSecondsEndsAtOnceAndAgainWhenTheCountEnds) {
    Start(20);
    w.Step(1);
    ASSERT_TRUE(last->gameObject().activeSelf());
    for (int i = 0; i < 3; ++i)
        w.Kill(enemy, player);
    EXPECT_EQ(ends, std::vector<int>{1});
    w.Step(21);
    EXPECT_EQ(Count(), "0");
    EXPECT_EQ(ends, (std::vector<int>{1, 1}));
}

// 60 - 2.05 leaves 57.95, shown as 00:57. Had the clock run on for the 45 s, 12.95 would be left
// and the big count would be up.
TEST_F(DuelTest, AThirdKillBeforeTheLastSecondsStopsTheClockWhereItWas) {
    Start(60);
    w.Step(2.05);
    for (int i = 0; i < 3; ++i)
        w.Kill(player, enemy);
    w.Step(45);
    EXPECT_EQ(timer->_timerText->text(), "00:57");
    EXPECT_FALSE(last->gameObject().activeSelf());
    EXPECT_EQ(ends, std::vector<int>{2});
}

TEST_F(DuelTest, ReconnectionRestoresEachSidesPipsFromTheKillCounts) {
    Start(120);
    RoomInfoCommand reply;
    reply.info.emplace();
    // Pairs of user id and kills. Five kills light three pips and end nothing by themselves; id 7
    // is on neither side and is logged as an error.
    for (auto [id, kills] : {std::pair{1, 2}, std::pair{2, 5}, std::pair{7, 1}}) {
        ScoreInfo entry;
        entry.score.emplace();
        entry.score->user = Rival{};
        entry.score->user->id = id;
        entry.score->kc = kills;
        reply.info->push_back(entry);
    }
    duel->UpdateGameDataAfterReconnection(reply);
    EXPECT_EQ(Lit(duel->_playerInterfaceElement), 2);
    EXPECT_EQ(duel->_enemyInterfaceElement.KillCount, 5);
    EXPECT_EQ(Lit(duel->_enemyInterfaceElement), 3);
    EXPECT_TRUE(w.log().Contains(engine::LogLevel::Error, "id= 7- Kill Count= 1"));
    EXPECT_TRUE(ends.empty());

    // The restored count goes on: 2 + 1 = 3 wins.
    w.Kill(enemy, player);
    EXPECT_EQ(Lit(duel->_playerInterfaceElement), 3);
    EXPECT_EQ(ends, std::vector<int>{1});
}

// Fractions are cut, not rounded: 7.9 gives 7 and 59.99 stays below the minute, while 60 becomes
// 01:00.
TEST(TimerTextTest, ShowsMinutesAndSecondsOfTheTimeLeft) {
    struct Case {
        float time;
        const char* text;
    };
    for (Case c : {Case{125, "02:05"}, Case{7.9f, "00:07"}, Case{59.99f, "00:59"},
                   Case{60, "01:00"}, Case{0, "00:00"}})
        EXPECT_EQ(UI::TimerText::Format(c.time), c.text) << c.time;
}

}  // namespace
}  // namespace Glimmets::PvP::testing
