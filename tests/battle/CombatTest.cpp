/*
 * Checks the path of a hit. A character's owner reports its health after the hit, and the health
 * changes when the report is echoed; until then IsTakingDamage holds back further hits. Around
 * this path the tests cover refused hits, lost echoes, damage over time, stuns and slows, evolve
 * points, healing, immunity and echoed skill uses. EchoHealth plays the server's part: it delivers
 * the reports and empties the sent list, so a test that needs to see a report must read it first.
 */
#include <gtest/gtest.h>

#include "tests/battle/support/BattleWorld.h"

namespace Glimmets::PvP::testing {
namespace {

using Types = PvPCharacterStateMachine::PlayerTypes;

class CombatTest : public ::testing::Test {
protected:
    BattleWorld battle;
};

// Tests that build a fresh battle per case.
using CombatCasesTest = ::testing::Test;

// The report carries the health that remains, 100 - 30 = 70, not the damage. Local health stays at
// 100 until the echo, which also opens the gate, while the dealer stays recorded.
TEST_F(CombatTest, AHitOnTheOwnerIsSentAndAppliedOnlyOnItsEcho) {
    auto& player = battle.MakePlayer();
    auto& enemy = battle.MakeCharacter({2, 0});
    auto& health = *player.HealthController();
    player.CombatController->TakeDamage(30, &enemy);
    auto sent = battle.link->HealthSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].u, 1);
    EXPECT_FLOAT_EQ(sent[0].hp, 70);
    EXPECT_FALSE(sent[0].hr);
    EXPECT_EQ(sent[0].r, battle.link->room);
    EXPECT_FLOAT_EQ(health.GetHealth(), 100);
    EXPECT_TRUE(player.CombatController->IsTakingDamage);
    battle.EchoHealth();
    EXPECT_FLOAT_EQ(health.GetHealth(), 70);
    EXPECT_FALSE(player.CombatController->IsTakingDamage);
    EXPECT_EQ(health.LastDamageDealer.Get(), &enemy);
}

// A rival's health is reported by its own client, so no echo is awaited here. Both hits count at
// once, giving 60; a gate would have held back the second.
TEST_F(CombatTest, ACharacterOwnedElsewhereSendsNothingAndDoesNotGate) {
    battle.MakePlayer();
    auto& rival = battle.MakeCharacter({2, 0}, Types::rival);
    rival.CombatController->TakeDamage(30, nullptr);
    rival.CombatController->TakeDamage(30, nullptr);
    EXPECT_TRUE(battle.link->HealthSent().empty());
    EXPECT_FALSE(rival.CombatController->IsTakingDamage);
    EXPECT_FLOAT_EQ(rival.CombatController->DamageTaken, 60);
}

// Each refused hit must leave no trace: no report, no gate, no callback, no damage counted and no
// dealer recorded. Tutorial protection refuses just the lethal hit, so 30 passes and 100 against
// 100 health does not.
TEST_F(CombatCasesTest, IgnoredHitsChangeNothing) {
    struct Case {
        const char* name;
        int victimTeam, dealerTeam;
        bool immune, tutorial, dead;
        float damage;
        bool accepted;
    };
    const Case cases[] = {
        {"team-mate", 1, 1, false, false, false, 30, false},
        {"free for all", 0, 0, false, false, false, 30, true},
        {"other team", 1, 2, false, false, false, 30, true},
        {"immune", 0, 0, true, false, false, 30, false},
        {"tutorial, not lethal", 0, 0, false, true, false, 30, true},
        {"tutorial, lethal", 0, 0, false, true, false, 100, false},
        {"dead", 0, 0, false, false, true, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleWorld world;
        world.MakePlayer({1, c.victimTeam});
        auto& dealer = world.MakeCharacter({2, c.dealerTeam});
        auto& victim = world.MakeCharacter({3, c.victimTeam}, Types::localAI);
        auto& combat = *victim.CombatController;
        if (c.dead) {
            combat.TakeDamage(200, nullptr);
            world.EchoHealth();
            // Drops any report left from the killing, so the count below belongs to the tested
            // hit.
            world.link->Clear();
        }
        combat.IsInmunityActive = c.immune;
        combat.IsTutorialInvulnerableState = c.tutorial;
        // Damage is compared as a difference, because the dead victim has already taken 200. The
        // listener is likewise added after that first hit.
        const float taken = combat.DamageTaken;
        int seen = 0;
        combat.OnDamageTaken.Add([&](PvPCharacterStateMachine*) { ++seen; });
        combat.TakeDamage(c.damage, &dealer);
        EXPECT_EQ(world.link->HealthSent().size(), c.accepted ? 1u : 0u);
        EXPECT_EQ(combat.IsTakingDamage, c.accepted);
        EXPECT_EQ(seen, c.accepted ? 1 : 0);
        EXPECT_FLOAT_EQ(combat.DamageTaken - taken, c.accepted ? c.damage : 0);
        EXPECT_EQ(victim.HealthController()->LastDamageDealer.Get() == &dealer, c.accepted);
    }
}

// The second hit is held, not dropped. It is taken from the echoed 70 and reports 50; worked out
// from the old 100, it would have reported 80 and undone the first hit.
TEST_F(CombatTest, ASecondHitWaitsForTheEchoAndIsComputedFromTheEchoedHealth) {
    battle.MakePlayer();
    auto& bot = battle.MakeCharacter({2, 0}, Types::localAI);
    bot.CombatController->TakeDamage(30, nullptr);
    bot.CombatController->TakeDamage(20, nullptr);
    battle.world.Step(0.2);
    ASSERT_EQ(battle.link->HealthSent().size(), 1u);
    battle.EchoHealth();
    battle.world.Step(0.1);
    auto sent = battle.link->HealthSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FLOAT_EQ(sent[0].hp, 50);
}

// After a second without an echo the owner applies its own report, 70, which opens the gate for
// the waiting hit of 20. Nothing empties the sent list here, so both reports are still in it.
TEST_F(CombatTest, AHitWhoseEchoIsLostIsAppliedByItsOwnerAfterOneSecond) {
    battle.MakePlayer();
    auto& bot = battle.MakeCharacter({2, 0}, Types::localAI);
    auto& health = *bot.HealthController();
    int deaths = 0;
    health.OnDeath.Add([&] { ++deaths; }, &health);
    bot.CombatController->TakeDamage(30, nullptr);  // its echo never comes
    bot.CombatController->TakeDamage(20, nullptr);
    battle.world.Step(0.9);
    EXPECT_EQ(battle.link->HealthSent().size(), 1u);
    EXPECT_FLOAT_EQ(health.GetHealth(), 100);
    battle.world.Step(0.2);
    EXPECT_FLOAT_EQ(health.GetHealth(), 70) << "the owner's report stands";
    auto sent = battle.link->HealthSent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_FLOAT_EQ(sent[1].hp, 50);
    EXPECT_TRUE(battle.world.log().Contains(engine::LogLevel::Warning, "No health echo"));

    // Health is 70 with a report of 50 still unanswered, so this hit waits too. The 50 is applied
    // at about 2 s, the lethal report goes out then and is applied at about 3 s, within the 3.6 s
    // stepped in total.
    bot.CombatController->TakeDamage(60, nullptr);  // lethal, and again no echo
    battle.world.Step(2.5);
    EXPECT_LE(health.GetHealth(), 0);
    EXPECT_EQ(deaths, 1) << "the owner sees the death it reported";
    EXPECT_FALSE(bot.CombatController->IsTakingDamage);
}

// The hit of 25 leaves 75, and each tick takes 13, so the burn reports 62, 49 and 36. The poison
// has a count of 0 and still ticks once, reporting 62.
TEST_F(CombatCasesTest, DamageOverTimeTicksUnderTheClock) {
    struct Case {
        ContinuousDamageTypes type;
        int count;
        std::vector<double> hitsAt;  // seconds after the hit
    };
    const Case cases[] = {
        {ContinuousDamageTypes::Burn, 3, {1, 2, 3}},
        {ContinuousDamageTypes::Poison, 0, {1}},
    };
    for (const Case& c : cases) {
        BattleWorld world;
        auto& player = world.MakePlayer();
        auto& bot = world.MakeCharacter({2, 0}, Types::localAI);
        auto& skill = static_cast<FakeSkill&>(*player.GlimmetController->Skills[1]);
        ContinuousDamageInfo info{c.count, 2, c.type};
        player.CombatController->GiveDamage(skill, {bot.CombatController.Get()}, 25, &info);
        // The skill's usage data is filled in by GiveDamage itself, before the echo arrives.
        EXPECT_EQ(skill.SkillUsageData.HitCount, 1);
        EXPECT_FLOAT_EQ(skill.SkillUsageData.DamageGiven, 25);
        world.EchoHealth();
        std::vector<float> sent;
        for (int frame = 0; frame < 60 * 4; ++frame) {  // heal over time starts later
            world.world.Frame();
            // Reports are collected before the echo, which would empty the list; the echo then
            // lets the next tick through.
            for (const auto& h : world.link->HealthSent())
                sent.push_back(h.hp);
            world.EchoHealth();
        }
        std::vector<float> expected;
        float hp = 75;
        for (std::size_t i = 0; i < c.hitsAt.size(); ++i)
            expected.push_back(hp -= 13);
        EXPECT_EQ(sent, expected);
        EXPECT_TRUE(bot.BuffController->ContinuousDamagesDeBuffs.empty());
    }
}

// The slow takes the speed from 2 to 1.2 and is over by 2.1 s, so the 5 in its info is not its
// length in seconds. For the stun, the leading 3 does become StunDuration.
TEST_F(CombatTest, StunAndSlowHitsMakeTheirDebuffs) {
    auto& player = battle.MakePlayer();
    auto& bot = battle.MakeCharacter({2, 0}, Types::localAI);
    auto& skill = static_cast<FakeSkill&>(*player.GlimmetController->Skills[0]);
    ContinuousDamageInfo slow{5, 1, ContinuousDamageTypes::Slow};
    player.CombatController->GiveDamage(skill, {bot.CombatController.Get()}, 10, &slow);
    EXPECT_FLOAT_EQ(bot.MovementSpeed, 2 * 0.6f);
    battle.world.Step(2.1);
    EXPECT_FLOAT_EQ(bot.MovementSpeed, 2);
    ContinuousDamageInfo stun{3, 1, ContinuousDamageTypes::Stun};
    player.CombatController->GiveDamage(skill, {bot.CombatController.Get()}, 10, &stun);
    EXPECT_TRUE(bot.IsStunned);
    ASSERT_EQ(bot.BuffController->StunDebuffs.size(), 1u);
    EXPECT_FLOAT_EQ(bot.BuffController->StunDebuffs[0]->StunDuration, 3);
}

// An empty list earns no points and counts no hit. With two targets the damage of 30 is earned
// twice, giving 60 points, and the hit count rises by one per target.
TEST_F(CombatTest, AnEmptyHitListChangesNothingAndEveryTargetEarnsEvolvePoints) {
    battle.SetRemote(true, false);
    auto& player = battle.MakePlayer();
    auto& a = battle.MakeCharacter({2, 0});
    auto& b = battle.MakeCharacter({3, 0});
    auto& skill = static_cast<FakeSkill&>(*player.GlimmetController->Skills[0]);
    player.CombatController->GiveDamage(skill, {}, 30, nullptr);
    EXPECT_FLOAT_EQ(battle.evolveButton->EvolvePoint, 0);
    EXPECT_EQ(skill.SkillUsageData.HitCount, 0);
    player.CombatController->GiveDamage(skill, {a.CombatController.Get(), b.CombatController.Get()},
                                        30, nullptr);
    EXPECT_FLOAT_EQ(battle.evolveButton->EvolvePoint, 60);
    EXPECT_EQ(skill.SkillUsageData.HitCount, 2);
}

TEST_F(CombatTest, HealOverTimeStartsThreeSecondsAfterTheLastHitAndStopsAtDeath) {
    battle.MakePlayer();
    auto& bot = battle.MakeCharacter({2, 0}, Types::localAI);
    auto& health = *bot.HealthController();
    bot.CombatController->TakeDamage(50, nullptr);
    battle.EchoHealth();
    battle.world.Step(2);
    bot.CombatController->OnCombatEnter();  // a skill use restarts the wait
    battle.world.Step(2.9);
    EXPECT_FALSE(health.IsHealing);
    battle.world.Step(0.2);
    EXPECT_TRUE(health.IsHealing);
    battle.world.Step(1);
    battle.EchoHealth();
    EXPECT_FLOAT_EQ(health.GetHealth(), 60);
    EXPECT_FLOAT_EQ(health.TotalHealAmountInBattle, 10);
    bot.InstantKill();  // a death the battle server reports: no hit stops the healing
    ASSERT_TRUE(bot.IsDead);
    EXPECT_FALSE(health.IsHealing);
    // Six seconds is longer than the wait before healing, so healing that restarted after the
    // death would show up as a report.
    battle.world.Step(6);
    EXPECT_TRUE(battle.link->HealthSent().empty());
    EXPECT_FLOAT_EQ(health.TotalHealAmountInBattle, 10);
}

// The first immunity would end at 2 s and the second ends at 3 s. At 2.5 s the flag and the shared
// particle must still be on, so the first expiry may not switch them off; at 3.1 s both are off.
TEST_F(CombatTest, OverlappingImmunityEndsAtTheLatestExpiry) {
    battle.MakePlayer();
    auto& bot = battle.MakeCharacter({2, 0}, Types::localAI);
    auto& particle = battle.world.Create("immune").AddComponent<engine::ParticleSystem>();
    bot.CombatController->SetImmunity(2, &particle);
    battle.world.Step(1);
    bot.CombatController->SetImmunity(2, &particle);
    battle.world.Step(1.5);
    EXPECT_TRUE(bot.CombatController->IsInmunityActive);
    EXPECT_TRUE(particle.isPlaying());
    battle.world.Step(0.6);
    EXPECT_FALSE(bot.CombatController->IsInmunityActive);
    EXPECT_FALSE(particle.isPlaying());
}

// The command stands for a use echoed by the server. Its target at x = 5 turns the bot to face
// along x, and the skill in slot 2 records one projectile aimed at that point.
TEST_F(CombatTest, AnEchoedSkillUseTurnsTheCharacterAndPlaysThatSkill) {
    battle.MakePlayer();
    auto& bot = battle.MakeCharacter({2, 0});
    SkillInfoCommand cmd;
    cmd.skillIndex = 2;
    cmd.targetPosX = 5;
    cmd.targetPosZ = 0;
    bot.CombatController->ProcessSkillInfo(cmd);
    // The skill gets a few frames to play before its projectile is looked for.
    battle.world.Frames(3);
    auto& skill = static_cast<FakeSkill&>(*bot.GlimmetController->Skills[2]);
    ASSERT_EQ(skill.projectiles.size(), 1u);
    EXPECT_FLOAT_EQ(skill.projectiles[0].x, 5);
    EXPECT_NEAR(bot.transform().forward().x, 1, 1e-4);
}

}  // namespace
}  // namespace Glimmets::PvP::testing
