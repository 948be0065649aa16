/*
 * Tests the treasure hunt HUD by running a TreasureHuntCombatInterface inside a ModesWorld and
 * reading back its labels, panels, stars and outgoing messages. A test calls Start, then fires
 * case breaks, deaths, revivals or server messages and steps the clock. A single carrier flag
 * moves between the HUD's elements, and whoever holds it earns a star a second until the game
 * ends. Start has to come before those events, because Init is what gives the HUD its characters
 * and target case.
 */
#include <gtest/gtest.h>

#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "modes/treasure_hunt/TreasureHuntCombatInterface.h"
#include "tests/modes/support/ModesWorld.h"

namespace Glimmets::PvP::testing {
namespace {

using UI::TreasureHuntCombatInterface;

std::string Take(int id) {
    return R"({"c":"tt","u":)" + std::to_string(id) + "}";
}
// The expected text of a star message. One goes out together with the take message and one more
// with each later second, so two seconds of carrying give one Take and three Score entries.
std::string Score(int id) {
    return R"({"c":"tb","u":)" + std::to_string(id) + "}";
}

// The local player (1) and characters 2 and 3; three treasure cases, case 1 the target.
struct TreasureBattle {
    // Wires the HUD's widgets by hand. The targets panel and the treasure objects begin inactive,
    // so a test that finds them active knows the HUD switched them on.
    TreasureBattle() {
        hud = &w.MakeHud<TreasureHuntCombatInterface>();
        hud->_targetsPanel = &w.Object("targets panel", false);
        hud->_roundPanel = &w.Object("round panel");
        hud->_roundCountDown = &w.Label("countdown");
        hud->_targetIndicator = &w.Widget<UI::TreasureHuntModeTargetIndicator>("announcement");
        hud->_targetIndicator->_infoText = &w.Label("info");
        hud->_targetIndicator->_characterNameText = &w.Label("name");
        hud->modePlayerScoreItem = &w.Widget<UI::ModeScoreItem>("own score");
        hud->modePlayerScoreItem->_starCountText = &w.Label("own stars");
        hud->modeBestScoreItem = &w.Widget<UI::ModeScoreItem>("best score");
        hud->Indicators._indicatorsRenderer = w.indicators;
        for (int i = 0; i < 3; ++i)
            hud->TreasureCases.emplace_back(&w.Widget<BreakableTreasureCase>("case"));
        for (auto* c : std::initializer_list<PvPCharacterStateMachine*>{&player, &b, &c})
            c->TreasureCaseObject = &w.Object("treasure", false);
    }
    // The start message has to be filled before Init, which works from it. The first field of a
    // target is the index of a treasure case here, whereas the wanted mode puts a character id
    // there.
    void Start(int targetCase = 1) {
        w.transport->start.targets = {{targetCase, 0, false, 0}};
        w.transport->start.roundTime = 60;
        hud->Init(player, w.battle.roster->AllPlayers);
    }
    void Break(PvPCharacterStateMachine& breaker, int index) {
        w.caseBreaks->Fire({&breaker, hud->TreasureCases[index]});
    }
    // Dereferences the lookup unchecked, so the character must be one of those given to Init.
    int Stars(PvPCharacterStateMachine& c) const { return hud->Elements().Find(&c)->StarCount; }
    PvPCharacterStateMachine* Carrier() const {
        auto* carrier = hud->Carrier();
        return carrier ? carrier->AppendedCharacter.Get() : nullptr;
    }
    // Adds up the IsTarget flags as 0 or 1. A handover that left the old carrier flagged would
    // give 2, which Carrier cannot show because it returns one character.
    int Carriers() const {
        int carriers = 0;
        hud->Elements().ForEach([&](auto& e) { carriers += e.IsTarget; });
        return carriers;
    }
    std::string Info() const { return hud->_targetIndicator->_infoText->text(); }
    std::vector<std::string>& Sent() { return w.transport->sent; }

    // Members are initialised in declaration order and the references below are built from w, so w
    // has to stay first.
    ModesWorld w;
    PvPPlayerStateMachine& player = w.Player();
    TestCharacter& b = w.Character(2);
    TestCharacter& c = w.Character(3);
    TreasureHuntCombatInterface* hud = nullptr;
};

class TreasureHuntTest : public ::testing::Test, public TreasureBattle {};

TEST_F(TreasureHuntTest, TheStartMessageNamesTheTargetCaseByIndex) {
    Start(1);
    EXPECT_FALSE(hud->TreasureCases[0]->IsTarget);
    EXPECT_TRUE(hud->TreasureCases[1]->IsTarget);
}

TEST(TreasureHuntIndexTest, ATargetCaseIndexOutsideTheCasesIsLoggedAndIgnored) {
    // These are the values just outside the valid range of 0 to 2. Each index needs a battle of
    // its own, which the plain struct allows without the fixture.
    for (int index : {-1, 3}) {
        TreasureBattle t;
        t.Start(index);
        EXPECT_TRUE(t.w.log().Contains(engine::LogLevel::Error, "TreasureHunt: no treasure case"));
        for (const auto& treasureCase : t.hud->TreasureCases)
            EXPECT_FALSE(treasureCase->IsTarget);
    }
}

TEST_F(TreasureHuntTest, BreakingTheTargetCaseMakesTheBreakerTheCarrierEarningAStarASecond) {
    Start();
    Break(player, 1);
    EXPECT_EQ(Carrier(), &player);
    EXPECT_TRUE(player.CombatController->IsInmunityActive);
    EXPECT_TRUE(player.CombatController->IsWantedCharacter);
    EXPECT_TRUE(player.TreasureCaseObject->activeSelf());
    EXPECT_TRUE(hud->Elements().Player()->IndicatorOnScreen->shown());
    EXPECT_EQ(Info(), "FOUND THE TREASURE !");
    EXPECT_EQ(hud->_targetIndicator->_characterNameText->text(), "glimmet1");
    EXPECT_TRUE(hud->_targetsPanel->activeSelf());
    EXPECT_EQ(w.carriers, std::vector<PvPCharacterStateMachine*>{&player});
    // The first star comes with the treasure itself, not after a second of carrying.
    EXPECT_EQ(Stars(player), 1);
    EXPECT_EQ(Sent(), (std::vector<std::string>{Take(1), Score(1)}));
    // Just past the first one-second tick: the immunity has run out and the second star is in.
    w.Step(1.1);
    EXPECT_FALSE(player.CombatController->IsInmunityActive);
    EXPECT_EQ(Stars(player), 2);
    w.Step(1);
    EXPECT_EQ(Stars(player), 3);
    EXPECT_EQ(hud->modePlayerScoreItem->_starCountText->text(), "3");
    EXPECT_EQ(Sent(), (std::vector<std::string>{Take(1), Score(1), Score(1), Score(1)}));
    EXPECT_FALSE(hud->_targetsPanel->activeSelf());
    EXPECT_TRUE(hud->_roundPanel->activeSelf());
}

TEST_F(TreasureHuntTest, BreakingAnotherCaseOnlyMakesTheNextAnnouncementATheft) {
    Start();
    // Case 0 is not the target, so it yields neither a carrier nor a message. The HUD still
    // remembers the break, and the first real take then reads STOLE instead of FOUND.
    Break(b, 0);
    EXPECT_EQ(Carrier(), nullptr);
    EXPECT_TRUE(Sent().empty());
    Break(b, 1);
    EXPECT_EQ(Info(), "STOLE THE TREASURE !");
}

TEST_F(TreasureHuntTest, KillingTheCarrierTakesTheTreasureOver) {
    Start();
    Break(player, 1);
    // Half a second is too short for another tick, so the player stays at 1 star. The new carrier
    // gets 1 at once and 1 for each of the three seconds stepped below, which makes 4.
    w.Step(0.5);
    w.Kill(player, b);
    EXPECT_EQ(Carrier(), &b);
    EXPECT_EQ(Carriers(), 1);
    EXPECT_TRUE(b.CombatController->IsInmunityActive);
    EXPECT_FALSE(player.TreasureCaseObject->activeSelf());
    EXPECT_FALSE(player.CombatController->IsWantedCharacter);
    EXPECT_EQ(Info(), "STOLE THE TREASURE !");
    EXPECT_EQ(w.carriers.back(), &b);
    w.Step(3);
    EXPECT_EQ(Stars(player), 1);
    EXPECT_EQ(Stars(b), 4);
}

TEST_F(TreasureHuntTest, ACarrierDyingWithoutADamageDealerHandsTheTreasureToTheFirstLiving) {
    Start();
    Break(b, 1);
    w.Kill(player, c);  // not the carrier: nothing moves
    EXPECT_EQ(Carrier(), &b);
    // A victim passed as its own killer stands for a death without a damage dealer. Player 1 is
    // already dead, so the search passes over it and reaches character 3. Once 3 dies too, nobody
    // is left to take the treasure.
    w.Kill(b, b);
    EXPECT_EQ(Carrier(), &c);
    w.Kill(c, c);
    EXPECT_EQ(Carrier(), nullptr);
    EXPECT_TRUE(w.log().Contains(engine::LogLevel::Error, "RandomSelectNotWorking"));
}

TEST_F(TreasureHuntTest, TheFallbackCarrierIsTheFirstLivingInTheStartMessagesOrder) {
    // Every client's roster starts with its own player; the start message's order is shared.
    for (int id : {3, 1, 2})
        w.transport->start.users.emplace_back().id = id;
    Start();
    Break(b, 1);
    // The roster's order would pick player 1 here. The start message's order 3, 1, 2 picks
    // character 3, and player 1 only after that one has died.
    w.Kill(b, b);
    EXPECT_EQ(Carrier(), &c);
    EXPECT_EQ(Sent().back(), Score(3));
    w.Kill(c, c);
    EXPECT_EQ(Carrier(), &player);
}

TEST_F(TreasureHuntTest, ARevivedCharacterIsNeverTheCarrier) {
    Start();
    Break(b, 1);
    // No death event comes first: the revival alone takes the treasure away, and nobody inherits
    // it.
    w.Revive(b);
    EXPECT_EQ(Carrier(), nullptr);
}

TEST_F(TreasureHuntTest, TheEndOfTheGameFreezesTheCarrierAndStopsTheMessages) {
    Start();
    Break(player, 1);
    w.Step(2.2);
    w.Deliver(R"({"c":"eg","u":0})");
    EXPECT_TRUE(hud->IsGameEnd);
    EXPECT_EQ(hud->_roundCountDown->text(), "0");
    EXPECT_FALSE(hud->_roundPanel->activeSelf());
    EXPECT_FALSE(hud->_targetsPanel->activeSelf());
    // Counted after the end message, so only later sends can change it. The kill would otherwise
    // move the treasure and the two seconds would earn stars.
    auto sent = Sent().size();
    w.Kill(player, b);
    w.Step(2);
    EXPECT_EQ(Carrier(), &player);
    EXPECT_EQ(Sent().size(), sent);
    EXPECT_EQ(hud->_roundCountDown->text(), "0");
}

TEST_F(TreasureHuntTest, ReconnectionMovesTheTreasureToTheServersCarrierAndTakesItsStars) {
    Start();
    Break(player, 1);
    RoomInfoCommand reply;
    // Case index 1, with the carrier's character id, 3, in the last field.
    reply.targets = {{1, 0, false, 3}};
    reply.info.emplace();
    for (auto [id, bounty] : {std::pair{1, 7}, std::pair{3, 4}}) {
        ScoreInfo entry;
        entry.score.emplace();
        entry.score->user = Rival{};
        entry.score->user->id = id;
        // This mode's stars travel in bounty, while the wanted mode's reply carries them in stars.
        entry.score->bounty = bounty;
        reply.info->push_back(entry);
    }
    hud->UpdateGameDataAfterReconnection(reply);
    EXPECT_EQ(Carrier(), &c);
    EXPECT_EQ(Carriers(), 1);
    EXPECT_FALSE(player.TreasureCaseObject->activeSelf());
    EXPECT_EQ(Stars(player), 7);
    EXPECT_EQ(Stars(c), 4);
    // The new carrier gets no star for the move itself, only the one for the second that passed, 4
    // to 5. The player's own star routine has stopped, so 7 holds.
    w.Step(1.1);
    EXPECT_EQ(Stars(player), 7);
    EXPECT_EQ(Stars(c), 5);

    // The same carrier again keeps one star routine.
    hud->UpdateGameDataAfterReconnection(reply);
    // The reply sets character 3 back to 4 stars, so two ticks give 6. A second routine running
    // alongside would give 8.
    w.Step(2.1);
    EXPECT_EQ(Stars(c), 6);
}

TEST_F(TreasureHuntTest, SkillDeactivateShowsEverySkillJoysticksSkillUnavailable) {
    std::vector<FakeSkill*> skills;
    for (auto* joystick : w.battle.skillJoysticks) {
        skills.push_back(&w.Widget<FakeSkill>("skill"));
        joystick->Skill = skills.back();
    }
    Start();
    hud->SkillDeactivate(true);
    // The "or" fails if either skill is still available, and the "and" further down wants both
    // back.
    EXPECT_FALSE(skills[0]->available || skills[1]->available);
    hud->SkillDeactivate(false);
    EXPECT_TRUE(skills[0]->available && skills[1]->available);
}

}  // namespace
}  // namespace Glimmets::PvP::testing
