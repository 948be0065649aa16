/*
 * Follows single effects of the default kit through their flight, where the other kits' tests
 * compare whole lists of launches. Fire returns on the frame the effect is first seen flying, and
 * the test then steps the world itself to time the end, track the height or check that nothing
 * hits twice. The rival carries real skills but uses none of them. Distances are chosen against
 * the numbers from SetStats, so changing a range, speed or radius means moving the targets too.
 */
#include <gtest/gtest.h>

#include "skills/effects/AttackParticlePool.h"
#include "tests/skills/support/KitFixture.h"

namespace Glimmets::PvP::testing {
namespace {

// The player against a rival with the same kit.
class ZovezoDuveTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        rival = &w.MakeCharacter(ZovezoDuveForm(), {2});
        rival->transform().SetPosition({0, 0, 30});
    }
    // Uses the slot's skill and waits for its effect to fly.
    void Fire(int slot, engine::Vector2 drag) {
        // Effect returns the first effect made for the slot, so a second Fire in one test succeeds
        // only if that same object flies again.
        Use(slot, drag);
        ASSERT_TRUE(StepUntil([&] { return Effect(slot) && Effect(slot)->IsFlying(); }, 0.5));
    }
    float Damage() const { return rival->CombatController->DamageTaken; }

    TestCharacter* rival = nullptr;
};

TEST_F(ZovezoDuveTest, TheShotFliesItsRangeInRangeOverSpeedSeconds) {
    Fire(0, {0, 1});
    BaseAttackParticle& shot = *Effect(0);
    const float launched = engine::Time::time();
    ASSERT_TRUE(StepUntil([&] { return !shot.IsFlying(); }, 2));
    // The range of 8 at a speed of 10 takes 0.8 s; the margin of 0.05 s is three frames.
    EXPECT_NEAR(engine::Time::time() - launched, 0.8, 0.05);
    EXPECT_NEAR(shot.transform().position().z, 0.6f + 8, 1e-3);
    EXPECT_EQ(shot.EndExplodeParticle->playCount(), 1);
}

TEST_F(ZovezoDuveTest, TheShotHitsTheRivalOnceAndFromInsideAWallDamagesNobody) {
    rival->transform().SetPosition({0, 0, 5});
    Fire(0, {0, 1});
    ASSERT_TRUE(StepUntil([&] { return !Effect(0)->IsFlying(); }));
    EXPECT_FLOAT_EQ(Damage(), 30);
    EXPECT_EQ(Effect(0)->HitExplodeParticle->playCount(), 1);

    // Longer than the 1 s cooldown, so that the second shot can be fired.
    w.world.Step(1.5);
    w.AddWall({0, 0.5f, 0.6f}, {2, 1, 0.4f});
    Fire(0, {0, 1});
    w.world.Frame();
    EXPECT_FALSE(Effect(0)->IsFlying()) << "ends at its first frame";
    w.world.Step(1);
    EXPECT_FLOAT_EQ(Damage(), 30);
}

TEST_F(ZovezoDuveTest, TheSlamHitsAndBreaksEverythingWithinRangeNotRadius) {
    // The rival and the barrel, 3 units away, lie beyond the radius of 1 but within the range of
    // 4; the far barrel at 6 lies outside both.
    SetStats(Skill(1), {.range = 4, .radius = 1});
    rival->transform().SetPosition({0, 0, 3});
    auto& barrel = w.AddBreakable({-3, 0.5f, 0});
    auto& far = w.AddBreakable({6, 0.5f, 0});
    Fire(1, {0, 1});
    EXPECT_FLOAT_EQ(Damage(), 30);
    EXPECT_EQ(barrel.hits.size(), 1u);
    EXPECT_TRUE(far.hits.empty());
    EXPECT_EQ(Effect(1)->HitExplodeParticle->playCount(), 1);
    w.world.Step(0.9);
    EXPECT_TRUE(Effect(1)->IsFlying());
    w.world.Step(0.2);
    EXPECT_FALSE(Effect(1)->IsFlying()) << "ends 1 s after the blast";
}

TEST_F(ZovezoDuveTest, TheRockIsUnarmedOverTheRivalThenExplodesOnceWithItsFullRadius) {
    // Speed 20 over a 10-unit arc: over the rival at 2.5 units inside its first 0.25 s.
    SetStats(Skill(2), {.range = 10, .speed = 20, .radius = 4});
    rival->transform().SetPosition({0, 0, 2.5f});
    // Lies 2 units from the landing point, inside the blast radius of 4; the rival is 7.5 units
    // from it and stays unhurt.
    auto& near = w.MakeTarget({3}, {2, 0, 10});
    Fire(2, {0, 1});
    BaseAttackParticle& rock = *Effect(2);
    float highest = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            highest = std::max(highest, rock.transform().position().y);
            return !rock.IsFlying();
        },
        3));
    // Lands at 10 and not 10.6: the throw is measured from the player, while the shot's range
    // counts from the shoot point.
    EXPECT_NEAR(rock.transform().position().z, 10, 0.05) << "exploded where it landed";
    EXPECT_NEAR(highest, 3, 0.2) << "through _height at the middle";
    EXPECT_FLOAT_EQ(Damage(), 0);
    EXPECT_FLOAT_EQ(near.CombatController->DamageTaken, 30);
    w.world.Step(1);
    EXPECT_FLOAT_EQ(near.CombatController->DamageTaken, 30);
}

TEST_F(ZovezoDuveTest, ARockLandingBeforeItIsArmedExplodesOnceAndStaysDisarmed) {
    // 1.5 units at a speed of 20 take 0.075 s, well inside the first 0.25 s in which the rock is
    // unarmed.
    SetStats(Skill(2), {.range = 1.5f, .speed = 20, .radius = 4});
    rival->transform().SetPosition({0, 0, 1.5f});
    Fire(2, {0, 1});
    BaseAttackParticle& rock = *Effect(2);
    ASSERT_TRUE(StepUntil([&] { return !rock.IsFlying(); }, 0.3));
    // Runs past the moment of arming, so a late timer would show up in the two flags below.
    w.world.Step(0.5);
    EXPECT_FALSE(rock.CanHitDamage);
    EXPECT_FALSE(rock.CanSkillBreak);
    EXPECT_FLOAT_EQ(Damage(), 30);
}

TEST_F(ZovezoDuveTest, ARockThrownBeyondTheMapLandsAtItsEdgePlusOne) {
    SetStats(Skill(2), {.range = 40, .speed = 40});
    Fire(2, {0, 1});
    // The 20-unit map reaches 10 units from the origin, and one more gives 11 in place of the 40
    // asked for.
    EXPECT_FLOAT_EQ(Effect(2)->TargetPoint.z, 11);
}

}  // namespace
}  // namespace Glimmets::PvP::testing
