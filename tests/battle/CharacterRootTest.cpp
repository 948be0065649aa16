/*
 * Checks the character as a whole: stats read from level data, skill teams, death and its credit,
 * revival, deathmatch drops, the death zone and the death particle. Tests damage a character, echo
 * the health report so that the death takes place, and then step time for whatever runs on a
 * timer. The selected game mode is static state shared between tests, so the fixture clears it
 * afterwards. Tests that compare several setups build a new battle for each case, while the others
 * use the one in the derived fixture.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "online/data/PvpPersistentSceneData.h"
#include "tests/battle/support/BattleWorld.h"

namespace Glimmets::PvP::testing {
namespace {

using Types = PvPCharacterStateMachine::PlayerTypes;

// Tests that build a fresh battle per case.
class CharacterCasesTest : public ::testing::Test {
protected:
    // A mode left selected would carry over into the next test of the same process.
    ~CharacterCasesTest() override { PvpPersistentSceneData::SelectedMode.reset(); }

    // Callers choose the mode before they make characters, so that the mode is in place throughout
    // their setup.
    static void SelectMode(GameModeType type) {
        GameMode mode;
        mode.GameModeType = type;
        PvpPersistentSceneData::SelectedMode = mode;
    }
    // Reaches a skill of any form, not just the active one. The cast is unchecked, so the test
    // world must have filled the slot with a FakeSkill.
    static FakeSkill& SkillOf(PvPCharacterStateMachine& c, int form, int slot) {
        auto& forms = c.GlimmetController->GlimmetEvolveController->GlimmetInGameDatas;
        return static_cast<FakeSkill&>(*forms[form]->Skills[slot]);
    }
};

class CharacterRootTest : public CharacterCasesTest {
protected:
    BattleWorld battle;
};

// Both forms must hold the same values, and the counters show that each skill was initialised and
// given its info exactly once.
TEST_F(CharacterRootTest,
       SetStatsReadsEveryValueOfTheLevelIntoHealthSpeedAndEverySkillOfEveryForm) {
    auto& player = battle.MakePlayer({1, 0, 250, 600, 1.0f});
    auto& health = *player.HealthController();
    EXPECT_FLOAT_EQ(health.MaxHealth, 250);
    EXPECT_FLOAT_EQ(health.StartingHealth, 250);
    EXPECT_FLOAT_EQ(health.GetHealth(), 250);
    EXPECT_FLOAT_EQ(player.MovementSpeed, 2);
    EXPECT_FLOAT_EQ(player.GlimmetController->PersistentData.MovementSpeed, 2);
    struct Expect {
        float damage, range, cooldown, speed, radius;
    };
    // Slot 0 expects a range of 2 although the player was given a distance of 1, because a
    // distance of exactly 1 is rewritten as 2.
    const Expect slots[] = {{30, 2, 1, 0, 0.5f}, {40, 6, 4, 3, 0}, {50, 8, 6, 0, 0}};
    for (int form = 0; form < 2; ++form) {
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE(::testing::Message() << "form " << form << " slot " << slot);
            auto& skill = SkillOf(player, form, slot);
            EXPECT_EQ(skill.inits, 1);
            EXPECT_EQ(skill.skillInfos, 1);
            EXPECT_EQ(skill.CharacterStateMachine.Get(), &player);
            EXPECT_FLOAT_EQ(skill.Damage, slots[slot].damage);
            EXPECT_FLOAT_EQ(skill.Range, slots[slot].range);
            EXPECT_FLOAT_EQ(skill.Cooldown, slots[slot].cooldown);
            EXPECT_FLOAT_EQ(skill.Speed, slots[slot].speed);
            EXPECT_FLOAT_EQ(skill.Radius, slots[slot].radius);
        }
    }
}

// The value 1 is replaced in the rival's own level data, while 1.5 stays as given. The second
// SetStats then finds 2, which no longer matches the rule, and leaves it alone.
TEST_F(CharacterCasesTest, ADistanceOfExactlyOneIsWrittenBackAsTwo) {
    for (float given : {1.0f, 1.5f}) {
        BattleWorld battle;
        Rival rival = BattleWorld::MakeRival({1, 0, 100, 600, given});
        auto& player = battle.MakePlayer({1, 0, 100, 600, given});
        player.SetStats(rival);
        const float expected = given == 1.0f ? 2.0f : given;
        EXPECT_FLOAT_EQ(rival.glimmy->Glimmy->levelData->skill1Dst, expected);
        player.SetStats(rival);  // a second read sees the rewritten value
        EXPECT_FLOAT_EQ(player.GlimmetController->Skills[0]->Range, expected);
    }
}

// Team 0 means no team, so two characters on team 0 are enemies, while two on team 1 are allies.
// The local player is an ally in every case, even on team 0, because its id matches.
TEST_F(CharacterCasesTest, SkillTeamsFollowTheLocalPlayersIdAndTeam) {
    struct Case {
        int playerTeam, otherTeam;
        SkillTeam expected;
    };
    for (const Case& c : {Case{0, 0, SkillTeam::enemy}, Case{1, 1, SkillTeam::ally},
                          Case{1, 2, SkillTeam::enemy}}) {
        BattleWorld world;
        auto& player = world.MakePlayer({1, c.playerTeam});
        auto& other = world.MakeCharacter({2, c.otherTeam});
        EXPECT_EQ(player.CurrentSkillTeam, SkillTeam::ally);
        EXPECT_EQ(other.CurrentSkillTeam, c.expected);
        // The last slot of the second form shows that the team reaches skills beyond the active
        // form.
        EXPECT_EQ(SkillOf(other, 1, 2).team, c.expected);
    }
}

// The first death has no dealer and names the dead character as its own killer. The second is
// credited to the first character, although it is already dead. Its count of 1 shows that its own
// death was not counted as a kill.
TEST_F(CharacterRootTest, ADeathNamesTheLastDealerOrTheDeadCharacterItself) {
    battle.MakePlayer();
    auto& a = battle.MakeCharacter({2, 0}, Types::localAI);
    auto& b = battle.MakeCharacter({3, 0}, Types::localAI);
    a.CombatController->TakeDamage(150, nullptr);
    battle.EchoHealth();
    b.CombatController->TakeDamage(150, &a);
    battle.EchoHealth();
    ASSERT_EQ(battle.deaths.size(), 2u);
    EXPECT_EQ(battle.deaths[0].DeadGlimmet.Get(), &a);
    EXPECT_EQ(battle.deaths[0].KillerGlimmet.Get(), &a);
    EXPECT_EQ(battle.deaths[1].DeadGlimmet.Get(), &b);
    EXPECT_EQ(battle.deaths[1].KillerGlimmet.Get(), &a);
    EXPECT_EQ(a.CombatController->KillCount, 1);
    EXPECT_TRUE(b.IsDead);
    EXPECT_FALSE(b.GlimmetController->gameObject().activeSelf());
    EXPECT_FALSE(b.HealthController()->IsPanelEnabled());
}

// Health is back at 100 right after Revive, with no echo in between, unlike damage, which waits
// for one. The same value is still sent once for the others.
TEST_F(CharacterRootTest, ReviveRestoresHealthAtOnceSendsItAndForgetsTheLastDealer) {
    battle.MakePlayer();
    auto& killer = battle.MakeCharacter({2, 0});
    auto& bot = battle.MakeCharacter({3, 2}, Types::localAI);
    bot.CombatController->TakeDamage(150, &killer);
    battle.EchoHealth();
    ASSERT_TRUE(bot.IsDead);
    bot.Revive(engine::Vector3(4, 0, 5));
    auto& health = *bot.HealthController();
    EXPECT_FALSE(bot.IsDead);
    EXPECT_FLOAT_EQ(health.GetHealth(), 100);
    EXPECT_FLOAT_EQ(health.MaxHealth, 100);
    EXPECT_FALSE(health.LastDamageDealer);
    EXPECT_TRUE(bot.GlimmetController->gameObject().activeSelf());
    EXPECT_NEAR(bot.transform().position().x, 4, 1e-5);
    EXPECT_NEAR(bot.transform().forward().z, -1, 1e-5);  // team 2 faces the other way
    auto sent = battle.link->HealthSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FLOAT_EQ(sent[0].hp, 100);
    // A later death with no dealer credits nobody.
    bot.CombatController->TakeDamage(150, nullptr);
    battle.EchoHealth();
    // With the old dealer forgotten, the bot is named as its own killer and the first killer's
    // count stays at 1.
    EXPECT_EQ(battle.deaths.back().KillerGlimmet.Get(), &bot);
    EXPECT_EQ(killer.CombatController->KillCount, 1);
}

// Both modes run the same revival, and the flag right after it is true in the duel alone. By 2.1 s
// the duel's immunity has run out as well.
TEST_F(CharacterCasesTest, OnlyDuelRevivesAreImmune) {
    for (bool duel : {true, false}) {
        BattleWorld world;
        if (duel)
            SelectMode(GameModeType::Duel);
        else
            SelectMode(GameModeType::Deathmatch);
        world.MakePlayer();
        auto& bot = world.MakeCharacter({2, 0}, Types::localAI);
        bot.Revive(engine::Vector3(0.0f));
        EXPECT_EQ(bot.CombatController->IsInmunityActive, duel);
        world.world.Step(2.1);
        EXPECT_FALSE(bot.CombatController->IsInmunityActive);
    }
}

// Half is rounded down, so 7 collected give 3 drops, and 0 collected are raised to 1. The duel
// case drops nothing whatever the count.
TEST_F(CharacterCasesTest, DeathmatchDeathsDropHalfTheCollectedPickUpsAtLeastOne) {
    struct Case {
        GameModeType mode;
        int collected;
        std::size_t drops;
    };
    for (const Case& c : {Case{GameModeType::Deathmatch, 0, 1},
                          Case{GameModeType::Deathmatch, 7, 3}, Case{GameModeType::Duel, 7, 0}}) {
        BattleWorld world;
        SelectMode(c.mode);
        world.MakePlayer();
        auto& killer = world.MakeCharacter({2, 0});
        auto& bot = world.MakeCharacter({3, 0}, Types::localAI);
        auto& badge = world.world.Create("badge").AddComponent<FakeCollectedBuffUI>();
        badge.Count = c.collected;
        bot.CollectedBuffUIController = &badge;
        bot.CombatController->TakeDamage(150, &killer);
        world.EchoHealth();
        world.world.Step(0.2);
        // Drops come from a timer: none may be there after 0.2 s, and the whole number must be
        // there after 1.2 s.
        EXPECT_TRUE(world.drops->drops.empty());
        world.world.Step(1.0);
        ASSERT_EQ(world.drops->drops.size(), c.drops);
        for (const auto& drop : world.drops->drops) {
            EXPECT_EQ(drop.dealer, &killer);
            EXPECT_EQ(drop.type, CollectableType::damage_hp);
        }
    }
}

TEST_F(CharacterRootTest, DeathmatchDropTimersDieWithTheCharacter) {
    SelectMode(GameModeType::Deathmatch);
    battle.MakePlayer();
    auto& bot = battle.MakeCharacter({3, 0}, Types::localAI);
    bot.CombatController->TakeDamage(150, nullptr);
    battle.EchoHealth();
    // Destroys the character while its drops are still pending; a timer that lived on would add a
    // drop or call into a destroyed object.
    engine::DestroyImmediate(&bot.gameObject());
    battle.world.Step(1.0);
    EXPECT_TRUE(battle.drops->drops.empty());
}

// The second exit must not add a second timer. With a delay of 1 s nothing is sent at 0.9 s, and
// at 1.1 s there is one report of 100 - 10 = 90.
TEST_F(CharacterRootTest, TheDeathZoneHurtsEveryTeamWhileOutsideAndOneTimerRunsAtATime) {
    battle.deathZone->Damage = 10;
    battle.deathZone->DamageDelay = 1;
    battle.MakePlayer({1, 1});
    auto& mate = battle.MakeCharacter({2, 1}, Types::localAI);
    auto& bot = battle.MakeCharacter({3, 1}, Types::localAI);
    // The last dealer is a team-mate (teams change in Contagion): the zone still hurts.
    bot.HealthController()->LastDamageDealer = &mate;
    bot.ExitFromSafeZone();
    bot.ExitFromSafeZone();
    battle.world.Step(0.9);
    EXPECT_TRUE(battle.link->HealthSent().empty());
    battle.world.Step(0.2);
    auto sent = battle.link->HealthSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FLOAT_EQ(sent[0].hp, 90);
    battle.EchoHealth();
    // Coming back inside stops the timer, so three more seconds bring no report, and zone damage
    // has left the last dealer unchanged.
    bot.EnterSafeZone();
    battle.world.Step(3);
    EXPECT_TRUE(battle.link->HealthSent().empty());
    EXPECT_EQ(bot.HealthController()->LastDamageDealer.Get(), &mate);
}

// The particle does not loop and emits for 1 s with a lifetime of 0.5 s, so its last particle is
// gone at 1.5 s. The copy is a child of the bot, and the child count shows it appear at death and
// vanish by 1.6 s.
TEST_F(CharacterRootTest, DeathParticleCopiesAreDestroyedOnceTheyHavePlayed) {
    auto particle = std::make_shared<engine::Prefab>(
        engine::Prefab{"Death", [](engine::GameObject& root) {
                           auto& p = root.AddComponent<engine::ParticleSystem>();
                           p.SetLoop(false);
                           p.SetDuration(1);
                           p.SetStartLifetime(0.5f);
                       }});
    battle.MakePlayer();
    auto& bot = battle.MakeCharacter({2, 0}, Types::localAI);
    bot.EnemyDeathParticle = particle;
    // Picks the particle for the bot's team, so it has to run after EnemyDeathParticle is set; a
    // bot on team 0 counts as an enemy.
    bot.SetDeathParticleVisualByTeam();
    const int children = bot.transform().childCount();
    bot.CombatController->TakeDamage(150, nullptr);
    battle.EchoHealth();
    EXPECT_EQ(bot.transform().childCount(), children + 1);
    battle.world.Step(1.6);
    EXPECT_EQ(bot.transform().childCount(), children);
}

}  // namespace
}  // namespace Glimmets::PvP::testing
