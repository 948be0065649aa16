/*
 * Checks the rules the tutorial's characters fight by: when damage counts, when health comes back,
 * what a skill reports on a hit, and where the bot looks and runs. Each test starts from the scene
 * the fixture loaded, writes health, positions or flags straight into its characters, then reads
 * the result at once or after stepping the world's time. Where hits are counted, the test
 * subscribes to the damage event before it uses the skill, so that no hit is missed.
 */
#include <gtest/gtest.h>

#include "tests/tutorial/TutorialFixture.h"
#include "tutorial/bot/TutorialAiCombatController.h"
#include "tutorial/bot/TutorialAiDecisionMaker.h"
#include "tutorial/bot/TutorialAiStates.h"

namespace Glimmets::PvP::Tutorial {
namespace {

using TutorialCharactersTest = TutorialFixture;

TEST_F(TutorialCharactersTest, TheDummyShrugsOffAKillingHitAndRefillsASecondAfterTheLast) {
    auto& health = Health(Dummy());
    const float full = health.StartingHealth;
    // With 20 health a hit of 30 is dropped whole, not cut down to what is left, so health stays
    // at 20. The refill still comes within 1.05 s.
    health.Health = 20;
    Dummy().CombatController->TakeDamage(30, &Player());
    EXPECT_FLOAT_EQ(health.Health, 20) << "the hit would have emptied it";
    world.Step(1.05);
    EXPECT_FLOAT_EQ(health.Health, full);
    // The hits land at 0, 0.5 and 1.0 s and the check comes at 1.5 s. A refill timed from the
    // first hit would have run by then, but only 0.5 s have passed since the third. The 0.55 s
    // below bring that to 1.05 s.
    for (int i = 0; i < 3; ++i) {
        Dummy().CombatController->TakeDamage(10, &Player());
        world.Step(0.5);
    }
    EXPECT_FLOAT_EQ(health.Health, full - 30) << "each hit restarts the refill";
    world.Step(0.55);
    EXPECT_FLOAT_EQ(health.Health, full);
    EXPECT_FALSE(Dummy().IsDead);
}

TEST_F(TutorialCharactersTest, HealthFallsBelowZeroAndEveryFurtherHitCallsTheDeathAgain) {
    auto& health = Health(Bot());
    int deaths = 0;
    health.OnDeath.Add([&deaths] { ++deaths; });
    // The first hit already overshoots, 10 - 30 = -20, and the second lands on a character below
    // zero yet raises OnDeath again. Listeners must therefore cope with repeated calls.
    health.StartingHealth = health.Health = 10;
    health.TakeDamage(30, &Player());
    EXPECT_FLOAT_EQ(health.Health, -20);
    EXPECT_EQ(health._healthText->text(), "-20");
    health.TakeDamage(12.5f, &Player());
    EXPECT_EQ(health._damageText->text(), "12.5");
    EXPECT_EQ(deaths, 2);
}

TEST_F(TutorialCharactersTest, AnInvulnerableCharacterIgnoresTheKillingHitButNotLesserOnes) {
    ASSERT_TRUE(Player().CombatController->IsTutorialInvulnerableState);
    auto& health = Health(Player());
    // The amounts sit on the boundary: 30 against 30 would leave zero and is ignored, 20 against
    // 30 leaves 10 and goes through.
    health.Health = 30;
    Player().CombatController->TakeDamage(30, &Bot());
    EXPECT_FLOAT_EQ(health.Health, 30);
    Player().CombatController->TakeDamage(20, &Bot());
    EXPECT_FLOAT_EQ(health.Health, 10);
}

TEST_F(TutorialCharactersTest, HealingStartsThreeSecondsAfterTheLastHitAndStopsAtFull) {
    auto& health = Health(Player());
    health.StartingHealth = 200;
    health.Health = 150;
    Player().CombatController->TakeDamage(10, &Bot());
    world.Step(2.9);
    EXPECT_FLOAT_EQ(health.Health, 140);
    EXPECT_FALSE(health.IsHealing);
    // This reaches 4.1 s after the hit, 1.1 s into the healing. An exact 160, not 162, shows that
    // health comes back in whole steps of 20.
    world.Step(1.2);
    EXPECT_TRUE(health.IsHealing);
    EXPECT_FLOAT_EQ(health.Health, 160) << "20 a second";
    Player().CombatController->OnCombatEnter();
    EXPECT_FALSE(health.IsHealing) << "a skill use stops it";
    // The missing 40 take two steps. 8 s leave room for a new three second wait and further steps,
    // so an exact 200 shows the cap at StartingHealth.
    world.Step(8);
    EXPECT_FLOAT_EQ(health.Health, 200);
}

TEST_F(TutorialCharactersTest, ATapWithoutAnEnemyNearAimsAlongTheFacing) {
    Dummy().gameObject().SetActive(false);
    auto& skill = PlayerSkill(0);
    skill.AutoUseLock = false;
    skill.Use();
    EXPECT_FALSE(skill.TargetCharacter);
    EXPECT_EQ(skill.SkillUsageData.UsageCount, 1);
    EXPECT_TRUE(skill.IsOnCooldown) << "the move step teaches no skill";
    world.Step(skill.Cooldown + 0.1);
    EXPECT_FALSE(skill.IsOnCooldown);
}

TEST_F(TutorialCharactersTest, ASkillHitOnTheDummyDealsItsDamageAndIsReportedWithItsType) {
    std::vector<TutorialDamageData> hits;
    locator().Get<TutorialDamageDoneEvent>()->Subscribe(
        [&hits](TutorialDamageData hit) { hits.push_back(hit); });
    auto& health = Health(Dummy());
    const float before = health.Health;
    auto& slam = PlayerSkill(1);
    slam.AutoUseLock = false;
    slam.Use();
    world.Step(0.8);  // the hit, before the untouchable dummy refills
    ASSERT_EQ(hits.size(), 1u) << "one slam, one target, one hit";
    EXPECT_EQ(hits[0].SkillType, SkillType::Primary);
    EXPECT_EQ(hits[0].DamageDealer, &Player());
    EXPECT_EQ(hits[0].DamageTaker, Dummy().CombatController.Get());
    EXPECT_FLOAT_EQ(health.Health, before - slam.Damage);
    EXPECT_FLOAT_EQ(slam.SkillUsageData.DamageGiven, slam.Damage);
}

TEST_F(TutorialCharactersTest, TheBotSeesOnlyInsideItsBox) {
    Bot().gameObject().SetActive(true);
    auto* combat = Bot().CombatController->GetType<TutorialAiCombatController>();
    ASSERT_NE(combat, nullptr);
    // Only the player is in this list when the scene starts; the test adds the bot itself because
    // the bot fight has not begun.
    service->CombatController->AllPlayers.emplace_back(&Bot());
    Bot().transform().SetPosition({0, 0, 0});
    // The arguments 10 and 20 are half extents around the bot. (9, 19) is seen although it is
    // about 21 away in a straight line, while (10, 0) and (0, 20) lie exactly on the edge, which
    // counts as outside.
    const struct {
        float x, z;
        bool seen;
    } cases[] = {{9, 19, true}, {10, 0, false}, {-9.9f, -19.9f, true}, {0, 20, false}};
    for (const auto& c : cases) {
        Player().transform().SetPosition({c.x, 0, c.z});
        const TutorialAiCombatState state = combat->GetCloseEnemies(10, 20);
        EXPECT_EQ(state.ClosestEnemy == &Player(), c.seen) << c.x << ", " << c.z;
    }
}

TEST_F(TutorialCharactersTest, TheBotRunsToTheCornerTheRulesPick) {
    Bot().gameObject().SetActive(true);
    // A death zone wide enough to leave the corners of the 18 x 27 map where they are.
    service->MapCreator->CurrentMap->DeathZoneCollider->SetLocalScale(engine::Vector3(100.0f));
    // In both rows the corner lies diagonally across the map from the enemy's quadrant; in the
    // second it is also the bot's own.
    const struct {
        engine::Vector3 bot, enemy, corner;
    } cases[] = {
        {{5, 0, 5}, {8, 0, 9}, {-9, 0, -13.5f}},   // same quadrant, nearer the centre
        {{1, 0, -1}, {-5, 0, 8}, {9, 0, -13.5f}},  // another quadrant, near the centre
    };
    for (const auto& c : cases) {
        Bot().transform().SetPosition(c.bot);
        Player().transform().SetPosition(c.enemy);
        TutorialAiRunAwayFromClosestEnemyState escape(Bot(), &Player());
        const engine::Vector3 point = escape.EscapePoint();
        EXPECT_NEAR(point.x, c.corner.x, 1e-4) << c.bot.x;
        EXPECT_NEAR(point.z, c.corner.z, 1e-4) << c.bot.x;
    }
}

TEST_F(TutorialCharactersTest, TheBotKeepsThePeaceForItsFirstThreeSeconds) {
    map->InstantiateBot();
    Bot().transform().SetPosition({0, 0, -4});
    world.Step(2.5);
    EXPECT_NE(dynamic_cast<TutorialAiRoamingState*>(Bot().CurrentState()), nullptr);
    EXPECT_EQ(Health(Player()).Health, Health(Player()).StartingHealth) << "no attack yet";
}

}  // namespace
}  // namespace Glimmets::PvP::Tutorial

namespace Glimmets::PvP::Tutorial {
namespace {

TEST_F(TutorialCharactersTest, ARockHitsTheDummyOnceThoughItsProbeAndItsBlastBothReachIt) {
    std::vector<TutorialDamageData> hits;
    locator().Get<TutorialDamageDoneEvent>()->Subscribe(
        [&hits](TutorialDamageData hit) { hits.push_back(hit); });
    auto& rock = PlayerSkill(2);
    ASSERT_TRUE(rock.IsSkillRangeChangeable) << "thrown onto the dummy itself";
    rock.AutoUseLock = false;
    rock.Use();
    // Long enough for the throw and the blast, so a second hit would be in the list by now.
    world.Step(2.5);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].SkillType, SkillType::Secondary);
    EXPECT_EQ(hits[0].DamageTaker, Dummy().CombatController.Get());
}

}  // namespace
}  // namespace Glimmets::PvP::Tutorial
