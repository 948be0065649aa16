/*
 * Tests the wanted mode HUD, where two marked characters are worth stars to whoever kills them and
 * a target message from the server ends one round and begins the next. A test passes its first
 * targets to Start, then kills, revives, delivers messages or steps the clock, and checks
 * elements, score boards, round icons and the log. The later tests cover reconnection and the
 * message path itself: logging, broken input, the hop from the receiving thread to the main
 * thread, and a HUD destroyed with a message still pending. Messages are handled in a frame, not
 * at the moment they are fired.
 */
#include <gtest/gtest.h>

#include "engine/ui/SpriteRegistry.h"

#include <thread>

#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "modes/wanted/WantedCombatInterface.h"
#include "tests/modes/support/ModesWorld.h"

namespace Glimmets::PvP::testing {
namespace {

using UI::WantedCombatInterface;
using UI::WantedModeInterfaceElement;

// Each pair is a character id and the stars its death is worth. The two remaining fields stay at
// neutral values, since this mode's tests don't use them.
std::vector<Target> Targets(std::initializer_list<std::pair<int, int>> idAndStars) {
    std::vector<Target> targets;
    for (auto [id, stars] : idAndStars)
        targets.push_back({id, stars, false, 0});
    return targets;
}

// Serialises the command itself, so a message built here has the same shape as the one the HUD's
// handler parses. Malformed input is written out as raw text in the tests instead.
std::string TargetMessage(std::vector<Target> targets, int roundTime = 20) {
    WantedTargetCommand command;
    command.targets = std::move(targets);
    command.roundTime = roundTime;
    return Json::Serialize(command);
}

// The local player (1) and characters 2 (A), 3 (B) and 4.
struct WantedBattle {
    WantedBattle() {
        hud = &w.MakeHud<WantedCombatInterface>();
        hud->_roundPanel = &w.Object("round panel");
        hud->_targetsPanel = &w.Object("targets panel");
        hud->_roundIndexUIObj = &w.Object("round icons");
        hud->_youAreTargetObj = &w.Object("you are target");
        hud->_nextRoundText = &w.Label("next round");
        hud->_roundCountDown = &w.Label("countdown");
        // One fill image and one icon for each of the four rounds.
        for (int i = 0; i < 4; ++i) {
            hud->RoundImages.emplace_back(&w.Image("round fill"));
            hud->_roundIndexImage.emplace_back(&w.Image("round icon"));
        }
        hud->_target1Indicator = &w.Widget<UI::WantedModeTargetIndicator>("target 1");
        hud->_target2Indicator = &w.Widget<UI::WantedModeTargetIndicator>("target 2");
        for (auto* indicator : {hud->_target1Indicator.Get(), hud->_target2Indicator.Get()}) {
            indicator->_characterImageImage = &w.Image("sprite");
            indicator->_characterNameText = &w.Label("name");
            indicator->_starCountText = &w.Label("stars");
        }
        hud->modePlayerScoreItem = &w.Widget<UI::ModeScoreItem>("own score");
        hud->modeBestScoreItem = &w.Widget<UI::ModeScoreItem>("best score");
        for (auto* item : {hud->modePlayerScoreItem.Get(), hud->modeBestScoreItem.Get()}) {
            item->_characterNameText = &w.Label("item name");
            item->_starCountText = &w.Label("item stars");
        }
        hud->Indicators._indicatorsRenderer = w.indicators;
        hud->arrowTextureType1 = "arrow1";
        hud->arrowTextureType2 = "arrow2";
        // RoundIcons compares against these exact names, so they have to match the two assigned to
        // the HUD below.
        for (const char* sprite : {"round on", "round off"})
            engine::SpriteRegistry::current().Register(sprite);
        hud->_activeSprite = "round on";
        hud->_deactiveSprite = "round off";
    }
    // Each round's icon: on for the rounds begun, off for those to come.
    std::string RoundIcons() const {
        std::string icons;
        for (const auto& icon : hud->_roundIndexImage)
            icons += icon->sprite() == "round on" ? '+' : icon->sprite() == "round off" ? '-' : '?';
        return icons;
    }
    // The targets and the round time must be in the transport's start message before Init runs.
    void Start(std::vector<Target> targets, int roundTime = 20) {
        w.transport->start.targets = std::move(targets);
        w.transport->start.roundTime = roundTime;
        hud->Init(player, w.battle.roster->AllPlayers);
    }
    // The id has to belong to a character given to Init, because the lookup is dereferenced
    // without a check.
    WantedModeInterfaceElement& Element(PvPCharacterStateMachine& c) {
        return *hud->Elements().FindById(c.Id);
    }
    // True only if the element's flag, both indicators and the combat controller agree. A dead
    // target therefore does not count as marked: it keeps IsTarget, but its on-screen indicator is
    // hidden until it revives.
    bool Marked(PvPCharacterStateMachine& c) {
        auto& e = Element(c);
        return e.IsTarget && e.IndicatorOnScreen->shown() && e.IndicatorOffScreen->shown() &&
               c.CombatController->IsWantedCharacter;
    }
    // Joins title and stars, as in "BEST SCORE 5", or gives "hidden" for an inactive item, so one
    // comparison covers visibility and text.
    std::string Board(const engine::Ref<UI::ModeScoreItem>& item) const {
        if (!item->gameObject().activeSelf())
            return "hidden";
        return item->_characterNameText->text() + " " + item->_starCountText->text();
    }

    // Has to be declared before the character references, whose initialisers call it.
    ModesWorld w;
    PvPPlayerStateMachine& player = w.Player();
    TestCharacter& a = w.Character(2);
    TestCharacter& b = w.Character(3);
    TestCharacter& other = w.Character(4);
    WantedCombatInterface* hud = nullptr;
};

class WantedTest : public ::testing::Test, public WantedBattle {};

TEST_F(WantedTest, TheStartMessagesTargetsAreMarkedAndAnnounced) {
    Start(Targets({{2, 2}, {3, 5}}));
    EXPECT_TRUE(Marked(a));
    EXPECT_TRUE(Marked(b));
    EXPECT_FALSE(Element(other).IsTarget);
    EXPECT_FALSE(Element(other).IndicatorOnScreen->shown());
    // The arrow follows the place in the target list: the first target gets type 1, the second
    // type 2.
    EXPECT_EQ(Element(a).IndicatorOffScreen->arrowTexture(), "arrow1");
    EXPECT_EQ(Element(b).IndicatorOffScreen->arrowTexture(), "arrow2");
    EXPECT_EQ(hud->_target1Indicator->_characterImageImage->sprite(), "target2");
    EXPECT_EQ(hud->_target1Indicator->_characterNameText->text(), "glimmet2");
    EXPECT_EQ(hud->_target2Indicator->_starCountText->text(), "5");
    EXPECT_TRUE(hud->_targetsPanel->activeSelf());
    EXPECT_FALSE(hud->_roundPanel->activeSelf());
    EXPECT_FALSE(hud->_youAreTargetObj->activeSelf());
    // The announcement has given way to the round panel after about two seconds.
    w.Step(2.05);
    EXPECT_TRUE(hud->_roundPanel->activeSelf());
    EXPECT_FALSE(hud->_targetsPanel->activeSelf());
}

TEST_F(WantedTest, KillingATargetEarnsItsRewardEachTimeItDies) {
    Start(Targets({{2, 2}, {3, 5}}));
    w.Kill(b, player);
    EXPECT_EQ(hud->GetPlayerStarScore(), 5);
    EXPECT_FALSE(Element(b).IndicatorOnScreen->shown());
    // Being dead hides the indicator but does not end the target's role, which is why the second
    // kill after the revival pays 5 again and brings the total to 10.
    EXPECT_TRUE(Element(b).IsTarget);
    EXPECT_EQ(Board(hud->modePlayerScoreItem), "LEADING 5");
    // The player leads, so there is no better score to show beside its own.
    EXPECT_EQ(Board(hud->modeBestScoreItem), "hidden");
    w.Revive(b);
    EXPECT_TRUE(Element(b).IndicatorOnScreen->shown());
    w.Kill(b, player);
    EXPECT_EQ(hud->GetPlayerStarScore(), 10);

    // Character 2 is worth 2 stars, and they go to its killer even though that is not the local
    // player.
    w.Kill(a, other);
    EXPECT_EQ(Element(other).StarCount, 2);
    w.Kill(other, player);  // not a target
    EXPECT_EQ(hud->GetPlayerStarScore(), 10);
}

TEST_F(WantedTest, ATargetDeathWithoutADamageDealerCreditsNobody) {
    Start(Targets({{2, 2}, {3, 5}}));
    // The victim as its own killer means there is no damage dealer, so nobody is credited. The
    // death is still recorded in HasDeadBefore, which costs the target its survival stars when the
    // next message ends the round.
    w.Kill(a, a);
    EXPECT_EQ(Element(a).StarCount, 0);
    EXPECT_TRUE(Element(a).HasDeadBefore);
    w.Deliver(TargetMessage(Targets({{4, 1}, {1, 1}})));
    EXPECT_EQ(Element(a).StarCount, 0);  // no survival stars either
}

TEST_F(WantedTest, ATargetMessageEndsTheRoundWithSurvivalStarsAndSetsTheNextTargets) {
    Start(Targets({{2, 2}, {3, 5}}));
    EXPECT_EQ(RoundIcons(), "+---");
    // Sets up one target that dies and one that lives. Character 4 takes the 5 stars for character
    // 3, and when the round ends character 2 gets 3 stars for surviving while character 3 gets
    // none.
    w.Kill(b, other);
    w.Deliver(TargetMessage(Targets({{4, 3}, {1, 4}})));
    EXPECT_EQ(RoundIcons(), "+---") << "the next round's icon comes with the round panel";
    EXPECT_EQ(Element(a).StarCount, 3);
    EXPECT_EQ(Element(b).StarCount, 0);
    EXPECT_EQ(Element(other).StarCount, 5);
    EXPECT_EQ(hud->_roundIndex, 1);
    // The finished round's fill jumps to full although no time has been stepped.
    EXPECT_FLOAT_EQ(hud->RoundImages[0]->fillAmount(), 1);
    EXPECT_FALSE(Element(a).IsTarget);
    EXPECT_FALSE(a.CombatController->IsWantedCharacter);
    EXPECT_TRUE(Marked(other));
    EXPECT_TRUE(Marked(player));
    EXPECT_TRUE(hud->IsPlayerTarget);
    EXPECT_TRUE(hud->_youAreTargetObj->activeSelf());
    // The round icons make way for the notice that the player is a target.
    EXPECT_FALSE(hud->_roundIndexUIObj->activeSelf());
    EXPECT_EQ(Board(hud->modePlayerScoreItem), "YOUR SCORE 0");
    EXPECT_EQ(Board(hud->modeBestScoreItem), "BEST SCORE 5");
    EXPECT_TRUE(w.log().Contains("SOCKET (target): "));
    w.Step(2.1);
    EXPECT_EQ(RoundIcons(), "++--");
    EXPECT_TRUE(hud->_roundPanel->activeSelf());
    EXPECT_FALSE(hud->_targetsPanel->activeSelf());

    // Three more messages make four since the start, one for each round icon. The text must not
    // read "Game End" before the last of them.
    for (int round = 2; round <= 4; ++round) {
        EXPECT_NE(hud->_nextRoundText->text(), "Game End");
        w.Deliver(TargetMessage(Targets({{2, 1}, {3, 1}})));
    }
    EXPECT_EQ(hud->_nextRoundText->text(), "Game End");
    EXPECT_TRUE(Marked(a));
    EXPECT_FALSE(hud->IsPlayerTarget);
}

TEST_F(WantedTest, TheRoundTimerShowsTheSecondsLeftAndFillsWithTheElapsedShare) {
    Start(Targets({{2, 2}, {3, 5}}), 20);
    // The tick at 7.5 s leaves 12.5 s, shown as 12. The fill works from that whole number: (20 -
    // 12) / 20 = 0.4, not 7.5 / 20 = 0.375.
    w.Step(7.7);  // the label and the fill as of the tick at 7.5 s
    EXPECT_EQ(hud->_roundCountDown->text(), "12");
    EXPECT_FLOAT_EQ(hud->RoundImages[0]->fillAmount(), 0.4f);
    // A round longer than a minute shows its whole seconds; the end holds at 0 and full.
    w.Deliver(TargetMessage(Targets({{2, 1}, {3, 1}}), 90));
    // The last tick is at 15.5 s, so 74.5 s are left and the label reads 74.
    w.Step(15.9);
    EXPECT_EQ(hud->_roundCountDown->text(), "74");
    // Now 95.9 s into a round of 90 s, so neither the label nor the fill may run past its end.
    w.Step(80);
    EXPECT_EQ(hud->_roundCountDown->text(), "0");
    EXPECT_FLOAT_EQ(hud->RoundImages[1]->fillAmount(), 1);
}

TEST_F(WantedTest, TheEndOfTheGameStopsTheRoundTimer) {
    Start(Targets({{2, 2}, {3, 5}}), 20);
    // The tick at 4.5 s leaves 15.5 s, shown as 15. The label must still read 15 after three more
    // seconds, unlike in the treasure hunt, where the end of the game sets it to 0.
    w.Step(4.7);
    w.Deliver(R"({"c":"eg","u":0})");
    w.Step(3);
    EXPECT_EQ(hud->_roundCountDown->text(), "15");
    EXPECT_TRUE(w.log().Contains("SOCKET (eg): "));
}

TEST_F(WantedTest, MissingShortAndUnknownTargetsAreSkippedWithALog) {
    struct Case {
        std::string message;
        bool target1, target2;
        int errors;
    };
    // Each target that can't be set costs one error: both when the list is absent, the second when
    // the list is short, and the first when id 99 matches nobody. A bad first entry does not stop
    // the second from being set.
    std::vector<Case> cases = {
        {R"({"c":"target","roundTime":20})", false, false, 2},
        {TargetMessage(Targets({{3, 2}})), true, false, 1},
        {TargetMessage(Targets({{99, 2}, {2, 4}})), false, true, 1},
    };
    Start({});
    EXPECT_EQ(hud->Target1(), nullptr);
    EXPECT_TRUE(w.log().Contains(engine::LogLevel::Error, "Wanted: no target 1"));
    for (const auto& c : cases) {
        // Clearing first makes the error count belong to this message alone.
        w.log().Clear();
        w.Deliver(c.message);
        EXPECT_EQ(hud->Target1() != nullptr, c.target1) << c.message;
        EXPECT_EQ(hud->Target2() != nullptr, c.target2) << c.message;
        EXPECT_EQ(w.log().Count(engine::LogLevel::Error), c.errors) << c.message;
        // An absent list is still a readable message; only input that fails to parse is reported
        // this way.
        EXPECT_FALSE(w.log().Contains("Bad message")) << c.message;
    }
    EXPECT_FALSE(hud->_target1Indicator->gameObject().activeSelf());
    EXPECT_TRUE(Marked(a));
}

TEST_F(WantedTest, ReconnectionKeepsCurrentTargetsOrTakesNewOnesAndRestoresStars) {
    Start(Targets({{2, 2}, {3, 5}}), 20);
    w.Step(6.2);
    RoomInfoCommand reply;
    // The same two targets in reverse order. They count as unchanged, so character 2 stays target
    // 1 and the timer runs on: at 6.5 s it has 13.5 s left and shows 13.
    reply.targets = Targets({{3, 5}, {2, 2}});
    reply.info.emplace();
    for (auto [id, stars] : {std::pair{1, 4}, std::pair{4, 9}}) {
        ScoreInfo entry;
        entry.score.emplace();
        entry.score->user = Rival{};
        entry.score->user->id = id;
        entry.score->stars = stars;
        reply.info->push_back(entry);
    }
    hud->UpdateGameDataAfterReconnection(reply);
    EXPECT_EQ(hud->Target1()->AppendedCharacter.Get(), &a);
    EXPECT_EQ(hud->GetPlayerStarScore(), 4);
    EXPECT_EQ(hud->GetBestStarScore(), 9);
    EXPECT_EQ(Board(hud->modeBestScoreItem), "BEST SCORE 9");
    w.Step(0.5);
    EXPECT_EQ(hud->_roundCountDown->text(), "13");

    // A different pair replaces the old targets and restarts the timer, so half a second later it
    // shows 19. This reply carries no scores, which has to be accepted too.
    reply.targets = Targets({{4, 1}, {1, 2}});
    reply.info.reset();
    hud->UpdateGameDataAfterReconnection(reply);
    EXPECT_TRUE(Marked(other));
    EXPECT_FALSE(Element(a).IsTarget);
    w.Step(0.5);
    EXPECT_EQ(hud->_roundCountDown->text(), "19");
}

TEST(WantedAloneTest, TheBestScoreOfNobodyElseIsZero) {
    // Built without WantedBattle, which would add three more characters. With the player alone in
    // the roster there is no other score to take the best of.
    ModesWorld w;
    auto& player = w.Player();
    auto& hud = w.MakeHud<WantedCombatInterface>();
    w.transport->start.targets = Targets({{1, 3}});
    hud.Init(player, w.battle.roster->AllPlayers);
    EXPECT_EQ(hud.GetBestStarScore(), 0);
}

// The battle-server message handler every mode shares.
TEST_F(WantedTest, MessagesAreLoggedByKindAndBrokenOnesDropped) {
    Start(Targets({{2, 2}, {3, 5}}));
    w.log().Clear();
    // This kind is left out of the log, while an unknown kind such as "host" is logged and then
    // has no effect.
    w.Deliver(R"({"c":"hc"})");
    EXPECT_TRUE(w.log().Entries().empty());
    w.Deliver(R"({"c":"host","u":3})");
    w.Deliver(R"({"c":"k","victim":2,"killer":3})");
    EXPECT_EQ(w.log().Entries().size(), 2u);
    EXPECT_TRUE(
        w.log().Contains(engine::LogLevel::Info, R"(SOCKET (unknown): {"c":"host","u":3})"));
    w.log().Clear();
    w.Deliver("not json");
    // A list of the wrong type drops the whole message with one error, unlike an absent list, so
    // the round does not advance.
    w.Deliver(R"({"c":"target","targets":"none"})");
    EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(w.log().Contains("Bad message from SocketServer: not json"));
    EXPECT_EQ(hud->_roundIndex, 0);
}

TEST_F(WantedTest, MessagesFromTheReceivingThreadAreHandledOnTheMainThread) {
    Start(Targets({{2, 2}, {3, 5}}));
    std::thread receiver([&] { w.messages->Fire(TargetMessage(Targets({{4, 1}, {1, 1}}))); });
    // Joining first means the fire has fully finished before the index is read. An index still at
    // 0 shows that nothing was handled on the receiving thread.
    receiver.join();
    EXPECT_EQ(hud->_roundIndex, 0);
    w.Frame();
    EXPECT_EQ(hud->_roundIndex, 1);
}

TEST_F(WantedTest, NothingReachesAHudThatIsGone) {
    Start(Targets({{2, 2}, {3, 5}}));
    w.messages->Fire(TargetMessage(Targets({{4, 1}, {1, 1}})));  // posted, not yet handled
    // The posted message now outlives its HUD, and the hud pointer must not be used from here on.
    // The events below have to pass without a warning or error.
    engine::DestroyImmediate(&hud->gameObject());
    w.log().Clear();
    w.Frame();
    w.Deliver(R"({"c":"host","u":3})");
    w.Kill(a, player);
    w.Revive(a);
    w.Step(1);
    EXPECT_EQ(w.log().Count(engine::LogLevel::Warning) + w.log().Count(engine::LogLevel::Error), 0);
    // The HUD must take its subscription with it when it is destroyed.
    EXPECT_EQ(w.messages->ListenerCount(), 0u);
}

}  // namespace
}  // namespace Glimmets::PvP::testing
