/*
 * Flies one fighter's arrows, breath and dive in a stepped world and checks where they end, whom
 * they hurt and what state they leave on the player. The fixture builds the three skills and parks
 * a rival 30 units ahead, out of the way until a test moves it. A test sets a skill's stats first,
 * then uses it, then steps the world and reads the damage summed on each target's
 * CombatController.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/events/BattleEvents.h"
#include "skills/kits/Bubo/BuboCrystalArrowAttack.h"
#include "skills/kits/Bubo/BuboCrystalArrowAttackParticle.h"
#include "skills/kits/Bubo/BuboFrozenDiveAttack.h"
#include "skills/kits/Bubo/BuboFrozenDiveAttackParticle.h"
#include "skills/kits/Bubo/BuboIceBreath.h"
#include "skills/kits/Bubo/BuboIceBreathAttackParticle.h"
#include "tests/skills/support/KitFixture.h"

namespace Glimmets::PvP::testing {
namespace {

// Entry i is both the turn of shoot point i and the heading expected of launch i, so the order
// matters.
constexpr float kYaws[3] = {-20, 0, 20};

// Bubo's arrows (shoot points turned -20, 0 and 20 degrees), breath and dive, against a rival
// far ahead.
class BuboTest : public KitTest {
protected:
    // The order of the returned vector gives the slot numbers used below: arrows 0, breath 1, dive
    // 2.
    FormSkills Form() const override {
        return [](engine::GameObject& form) {
            auto& arrows = form.AddComponent<BuboCrystalArrowAttack>();
            SetUpSkill(arrows, SkillType::Basic, EffectPrefab<BuboCrystalArrowAttackParticle>());
            for (float yaw : kYaws) {
                auto& point = engine::GameObject::Create("arrow", &form).transform();
                point.SetLocalPosition({0, 0.5f, 0.6f});
                point.SetLocalRotation(engine::Quat::Euler(0, yaw, 0));
                arrows.SkillShootPoints.emplace_back(&point);
            }
            auto& breath = form.AddComponent<BuboIceBreath>();
            SetUpSkill(
                breath, SkillType::Primary,
                EffectPrefab<BuboIceBreathAttackParticle>([](BuboIceBreathAttackParticle& b) {
                    b._throwObj = &engine::GameObject::Create("tip", &b.gameObject());
                }));
            auto& dive = form.AddComponent<BuboFrozenDiveAttack>();
            SetUpSkill(dive, SkillType::Secondary, EffectPrefab<BuboFrozenDiveAttackParticle>());
            return std::vector<SkillBase*>{&arrows, &breath, &dive};
        };
    }
    void SetUp() override {
        KitTest::SetUp();
        rival = &w.MakeTarget({2}, {0, 0, 30});
        Skill(2).IsSkillRangeChangeable = true;
    }
    void DiveAt(const engine::Vector3& point) {
        Skill(2).Use(point);
        w.EchoSkills();
    }
    float Damage() const { return rival->CombatController->DamageTaken; }

    TestCharacter* rival = nullptr;
};

TEST_F(BuboTest, ThreeArrowsLeaveAtOnceAlongTheirShootPointsAndCanAllHitOneEnemy) {
    Use(0, {0, 1});
    const auto launches = Launches(0, 2);
    ASSERT_EQ(launches.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(launches[i].at, launches[0].at);
        const engine::Vector3 d = launches[i].end - engine::Vector3(0, 0.5f, 0.6f);
        EXPECT_NEAR(engine::Vec::Magnitude(d), 8, 0.05);
        // Yaw is measured from +z, hence x before z: an 8-unit flight at 20 degrees ends about
        // 2.74 aside and 7.52 ahead.
        EXPECT_NEAR(std::atan2(d.x, d.z) * 180 / 3.14159265f, kYaws[i], 0.5);
    }
    // Close enough for the spread to matter little: 0.8 past the shoot points the outer arrows are
    // only about 0.29 off the middle one. Three hits of 30 make 90; the first volley added
    // nothing.
    rival->transform().SetPosition({0, 0, 1.4f});
    SetStats(Skill(0), {.radius = 0.5f});
    w.world.Step(1.5);
    Use(0, {0, 1});
    Launches(0, 2);
    EXPECT_FLOAT_EQ(Damage(), 90);
}

TEST_F(BuboTest, TheBreathHitsOncePerSweepWithItsOriginAndGoesHomeAtItsEnd) {
    SetStats(Skill(1), {.range = 6, .speed = 4, .radius = 2});  // four sweeps in 0.8 s
    rival->transform().SetPosition({0, 0, 4});
    auto& beside = w.MakeTarget({3}, {1.6f, 0, 0.6f});  // near the origin, off the tip's path
    Use(1, {0, 1});
    // In flight the breath is a child of the player, so it is looked up there; once over it must
    // hang under skillParent again.
    BuboIceBreathAttackParticle* riding = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        riding = player->gameObject().GetComponentInChildren<BuboIceBreathAttackParticle>();
        return riding != nullptr;
    }));
    auto& breath = *riding;
    ASSERT_TRUE(StepUntil([&] { return !breath.IsFlying(); }, 2));
    EXPECT_FLOAT_EQ(Damage(), 4 * 30);
    EXPECT_FLOAT_EQ(beside.CombatController->DamageTaken, 4 * 30);
    EXPECT_EQ(breath.transform().parent(), w.skillParent);
    const engine::Vector3 tip = breath._throwObj->transform().position();
    w.world.Step(0.5);
    EXPECT_EQ(breath._throwObj->transform().position(), tip) << "the tip stopped";
}

TEST_F(BuboTest, TheDiveLandsInsideTheMapAndOffWallsThenBlasts) {
    struct Case {
        const char* name;
        engine::Vector3 aim;
        engine::Vector3 landing;
    };
    // The block covers x from -0.5 to 0.5, so the landing expected at x = 1.5 is one unit clear of
    // its side.
    w.AddWall({0, 0.5f, -6}, {1, 1, 1});
    // Range 40 leaves the map's edge, not the reach, to cut the first dive to z = 11. The second
    // starts from there and still reaches z = -6, 17 units back. The short cooldown lets both run
    // in one test.
    SetStats(Skill(2), {.range = 40, .speed = 16, .radius = 2, .cooldown = 0.1f});
    for (const Case& c : {Case{"beyond the edge", {0, 0, 30}, {0, 0, 11}},
                          Case{"into a wall", {0, 0, -6}, {1.5f, 0, -6}}}) {
        SCOPED_TRACE(c.name);
        auto& dive = SkillWorld::Skill<BuboFrozenDiveAttack>(*player, 2);
        const auto path = dive.GetFlyPath(c.aim);
        EXPECT_NEAR(engine::Vec::Distance(path[2], c.landing), 0, 1e-3);
        EXPECT_FLOAT_EQ(path[1].y, 4);
        auto& below = w.MakeTarget({9}, c.landing + engine::Vector3(0.5f, 0, 0));
        DiveAt(c.aim);
        ASSERT_TRUE(StepUntil([&] { return !Skill(2).IsUseOpen(); }, 4));
        EXPECT_NEAR(engine::Vec::Distance(player->transform().position(), c.landing), 0, 0.05);
        EXPECT_FLOAT_EQ(below.CombatController->DamageTaken, 30);
        EXPECT_FALSE(player->IgnoreLastValidPosition);
        // The next dive starts from this landing point, so the struck target is moved out of its
        // way.
        below.transform().SetPosition({0, 0, 40});
    }
}

TEST_F(BuboTest, ADeathMidDiveStopsTheFlightLeavesNoBlastAndFreesTheGroundLock) {
    SetStats(Skill(2), {.range = 10, .speed = 4, .radius = 2});
    auto& below = w.MakeTarget({9}, {0.5f, 0, 10});
    DiveAt({0, 0, 10});
    ASSERT_TRUE(StepUntil([&] { return player->transform().position().z > 1; }, 2));
    EXPECT_TRUE(player->IgnoreLastValidPosition);
    ASSERT_TRUE(player->GlimmetDeadEvent);
    // Fires the death event alone, without killing the player, so what follows comes from its
    // listeners.
    player->GlimmetDeadEvent->Fire(GlimmetDeathInfo{player, nullptr});
    // Ten units at speed 4 take about 2.5 s, so a dive that had gone on would have landed and hurt
    // the target by now.
    w.world.Step(4);
    EXPECT_FLOAT_EQ(below.CombatController->DamageTaken, 0);
    EXPECT_FALSE(player->IgnoreLastValidPosition);
}

}  // namespace
}  // namespace Glimmets::PvP::testing
