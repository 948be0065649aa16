/*
 * Follows a bot's state machine through freezing, stuns, skills and death, checking above all that
 * late or overlapping calls do not wake a bot that should stay put. Each test starts from a frozen
 * bot, starts the battle so that its brain runs, then fires events and steps the clock. The
 * state's label and the navigation agent's enabled flag are the main evidence, and the skill is
 * scripted, so it ends only when a test completes it.
 */
#include <gtest/gtest.h>

#include "battle/bots/PvPAIAgentController.h"
#include "battle/bots/PvPAIStateMachine.h"
#include "battle/bots/decisions/AIDecisionMaker.h"
#include "tests/battle/support/BotWorld.h"

namespace Glimmets::PvP {
namespace {

using engine::LogLevel;
using testing::BotWorld;

constexpr const char* kOpenFloor = R"({
  "floor": { "center": [0, 0, 0], "size": [16, 16] },
  "spawnPoints": [ [[-4, 0, -4]] ],
  "deathZone": { "center": [0, 0, 0], "radius": 12 }
})";

class BotStateTest : public ::testing::Test {
protected:
    // Puts the bot on the map's only spawn point before the battle starts.
    BotStateTest() { bot.transform().SetPosition({-4, 0, -4}); }

    std::string State() const { return BotWorld::State(bot); }
    bool AgentOn() const { return bot.AgentController->Agent->enabled(); }
    testing::ScriptedSkill& Basic() { return world.SkillOf(bot, 0); }
    void Freeze(bool frozen) { world.battle.freeze->Fire(frozen); }

    // Built before bot, which is a reference into it.
    BotWorld world{kOpenFloor, GameModeType::Deathmatch};
    PvPAIStateMachine& bot = world.MakeBot({2, 0});
};

TEST_F(BotStateTest, ABotWaitsFrozenAndAnUnfreezeBeforeItsBrainStartsChangesNothing) {
    EXPECT_EQ(State(), "Frozen");
    EXPECT_FALSE(AgentOn());
    Freeze(true);
    Freeze(false);
    // A full second passes so that a decision wrongly scheduled by the unfreeze would have time to
    // show.
    world.battle.world.Step(1);
    EXPECT_EQ(State(), "Frozen");

    world.battle.StartBattle();
    EXPECT_EQ(State(), "Roam Normal");
    EXPECT_TRUE(AgentOn());
    Freeze(true);
    EXPECT_EQ(State(), "Frozen");
    EXPECT_FALSE(AgentOn());
    Freeze(false);
    EXPECT_EQ(State(), "Roam Normal");
}

TEST_F(BotStateTest, ASecondStunRestartsTheStunTimeFromItsOwnDuration) {
    world.battle.StartBattle();
    bot.LockMovementWithStun(2);
    EXPECT_EQ(State(), "Stun");
    EXPECT_TRUE(bot.IsStunned);
    EXPECT_FALSE(AgentOn());
    // The second stun lands at second 1 and lasts 3, so it ends at 4. The checks fall at 3.9 and
    // 4.1, well after the first stun would have ended at 2.
    world.battle.world.Step(1);
    bot.LockMovementWithStun(3);
    world.battle.world.Step(2.9);
    EXPECT_EQ(State(), "Stun");
    world.battle.world.Step(0.2);
    // A bot coming out of a stun or a skill shows the label "Roam", whereas starting or unfreezing
    // the battle gives "Roam Normal".
    EXPECT_EQ(State(), "Roam");
    EXPECT_FALSE(bot.IsStunned);
    EXPECT_TRUE(AgentOn());
}

TEST_F(BotStateTest, AStunThatEndsWhileTheBattleIsFrozenLeavesTheBotFrozen) {
    world.battle.StartBattle();
    bot.LockMovementWithStun(1);
    Freeze(true);
    bot.LockMovementWithStun(1);  // a stun landing during the freeze
    // Both stuns run out here. Their end clears IsStunned but must not start the bot walking,
    // because the freeze still holds.
    world.battle.world.Step(1.5);
    EXPECT_EQ(State(), "Frozen");
    EXPECT_FALSE(bot.IsStunned);
    EXPECT_FALSE(AgentOn());
    world.battle.world.Step(3);
    EXPECT_EQ(State(), "Frozen") << "no decision woke it";
}

TEST_F(BotStateTest, AStunnedBotIgnoresItsOwnSkillUses) {
    world.battle.StartBattle();
    bot.LockMovementWithStun(2);
    // Using the skill directly would normally put the bot into a skill state; during a stun
    // neither the state nor IsUsingSkill may change.
    Basic().Use();
    EXPECT_EQ(State(), "Stun");
    EXPECT_FALSE(bot.IsUsingSkill);
}

TEST_F(BotStateTest, CallsWhileDeadAreIgnoredAndDeathHappensOnce) {
    world.battle.StartBattle();
    bot.InstantKill();
    ASSERT_EQ(State(), "Dead");
    EXPECT_TRUE(bot.IsDead);
    EXPECT_FALSE(AgentOn());
    EXPECT_FALSE(bot.HitBox->enabled());
    // From here on come the calls that could bring a bot back or kill it again. Unfreezing and
    // ending a stun matter most, since for a living bot both lead back to roaming.
    bot.InstantKill();
    bot.OnDeath();
    Freeze(true);
    Freeze(false);
    bot.LockMovementWithStun(1);
    bot.UnLockMovementWithStun();
    world.battle.world.Step(2);
    EXPECT_EQ(State(), "Dead");
    EXPECT_EQ(world.battle.deaths.size(), 1u);
}

TEST_F(BotStateTest, ASkillThatEndsAfterAStunOrADeathWakesNobody) {
    world.battle.StartBattle();
    auto& maker = *bot.DecisionMaker;
    ASSERT_TRUE(maker.AttackWithSelectedSkill(0, 1, false));
    EXPECT_EQ(State(), "Skill-0");
    EXPECT_EQ(Basic().OnAnimationComplete.Count(), 1u);
    bot.LockMovementWithStun(5);
    EXPECT_EQ(Basic().OnAnimationComplete.Count(), 0u) << "stopping unhooks the completion";
    // The skill reports its end only after the stun has replaced the skill state. With the
    // listener gone, this cannot send the bot back to roaming.
    Basic().Complete();
    EXPECT_EQ(State(), "Stun");

    // The unhooked use no longer holds the next one back.
    bot.UnLockMovementWithStun();
    Basic().Ready();
    ASSERT_TRUE(maker.AttackWithSelectedSkill(0, 1, false));
    bot.InstantKill();
    Basic().Complete();
    EXPECT_EQ(State(), "Dead");
}

TEST_F(BotStateTest, ACompletedSkillReturnsToRoamingOnTheSameTarget) {
    world.battle.StartBattle();
    const engine::Vector3 target = bot.AgentController->TargetPosition;
    ASSERT_TRUE(bot.DecisionMaker->AttackWithSelectedSkill(0, 1, false));
    // A decision asked for in the middle of a skill must not cut it short, even after half a
    // second.
    bot.DecisionMaker->MakeDecision();  // postponed while the skill plays
    world.battle.world.Step(0.5);
    EXPECT_EQ(State(), "Skill-0");
    Basic().Complete();
    EXPECT_EQ(State(), "Roam");
    // An unchanged target shows that the bot resumed its walk and did not pick a new point.
    EXPECT_EQ(bot.AgentController->TargetPosition, target);
    EXPECT_TRUE(AgentOn());
}

TEST_F(BotStateTest, ASkillStateHeldForFourSecondsIsLoggedAndReleased) {
    world.battle.StartBattle();
    ASSERT_TRUE(bot.DecisionMaker->AttackWithSelectedSkill(0, 1, false));
    // The skill is never completed, so only the four second limit can end the state; it is checked
    // at 3.9 and 4.1.
    world.battle.world.Step(3.9);
    EXPECT_EQ(State(), "Skill-0");
    world.battle.world.Step(0.2);
    EXPECT_TRUE(world.battle.world.log().Contains(LogLevel::Error, "SKILL STATE BUG"));
    EXPECT_EQ(State(), "Roam");
    EXPECT_FALSE(bot.IsUsingSkill);
    // The release must also clear what marks the skill as in use, or this next attack would be
    // refused.
    Basic().Ready();
    EXPECT_TRUE(bot.DecisionMaker->AttackWithSelectedSkill(0, 1, false));
}

}  // namespace
}  // namespace Glimmets::PvP
