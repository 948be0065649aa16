/*
 * Tests the four attacks of the Venomeon kit: a basic shot, a three-way barrage, a thrown mine and
 * a web trap. The fixture builds the form from code, with the third slot holding either the mine
 * or the web. A test sets a slot's stats, uses the slot and then reads recorded launches, the live
 * effect or the damage on the targets. Shots start 0.6 ahead of the player, so a full range of 8
 * ends at z 8.6.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/interfaces/IHazardParticle.h"
#include "skills/kits/Venomeon/VenomeonBasicAttack.h"
#include "skills/kits/Venomeon/VenomeonBasicAttackParticle.h"
#include "skills/kits/Venomeon/VenomeonPoisonBarrage.h"
#include "skills/kits/Venomeon/VenomeonPoisonBarrageAttackParticle.h"
#include "skills/kits/Venomeon/VenomeonSproutMineAttack.h"
#include "skills/kits/Venomeon/VenomeonSproutMineAttackParticle.h"
#include "skills/kits/Venomeon/VenomeonWebTrap.h"
#include "skills/kits/Venomeon/VenomeonWebTrapAttackParticle.h"
#include "tests/skills/support/KitFixture.h"

namespace Glimmets::PvP::testing {
namespace {

// Used both to build the shoot points and to check the shots, so the order here is also the launch
// order.
constexpr float kVenomeonYaws[3] = {0, -20, 20};

// Venomeon's shot, barrage (shoot points turned 0, -20 and 20 degrees) and, in slot 2, the mine
// or the web trap, against a rival far ahead.
class VenomeonTest : public KitTest {
protected:
    // Chooses the attack in slot 2. Form reads it once and captures the result by value, so the
    // returned function does not depend on the fixture.
    virtual bool WithWeb() const { return false; }
    FormSkills Form() const override {
        const bool web = WithWeb();
        return [web](engine::GameObject& form) {
            auto& shot = form.AddComponent<VenomeonBasicAttack>();
            SetUpSkill(shot, SkillType::Basic, EffectPrefab<VenomeonBasicAttackParticle>());
            auto& barrage = form.AddComponent<VenomeonPoisonBarrage>();
            SetUpSkill(barrage, SkillType::Primary,
                       EffectPrefab<VenomeonPoisonBarrageAttackParticle>());
            barrage._secondaryAnimDelay = 0.5f;
            barrage._thirdAnimDelay = 0.75f;
            // The three points share one position and differ only in yaw, so the spread of the
            // barrage comes from their rotation alone.
            for (float yaw : kVenomeonYaws) {
                auto& point = engine::GameObject::Create("barrage", &form).transform();
                point.SetLocalPosition({0, 0.5f, 0.6f});
                point.SetLocalRotation(engine::Quat::Euler(0, yaw, 0));
                barrage.SkillShootPoints.emplace_back(&point);
            }
            SkillBase* third = nullptr;
            if (web) {
                third = &form.AddComponent<VenomeonWebTrap>();
                SetUpSkill(*third, SkillType::Secondary,
                           EffectPrefab<VenomeonWebTrapAttackParticle>());
            } else {
                third = &form.AddComponent<VenomeonSproutMineAttack>();
                SetUpSkill(*third, SkillType::Secondary,
                           EffectPrefab<VenomeonSproutMineAttackParticle>(
                               [](VenomeonSproutMineAttackParticle& mine) {
                                   auto& visual =
                                       engine::GameObject::Create("mine", &mine.gameObject());
                                   mine._mineObject = &visual;
                                   mine._height = 3;
                               }));
            }
            // The order of this list is the slot order that the tests use: 0 shot, 1 barrage, 2
            // mine or web.
            return std::vector<SkillBase*>{&shot, &barrage, third};
        };
    }
    void SetUp() override {
        KitTest::SetUp();
        // At z 30 the rival is out of reach of the shots, which end at 8.6; tests that need it hit
        // move it closer.
        rival = &w.MakeTarget({2}, {0, 0, 30});
    }
    float Damage() const { return rival->CombatController->DamageTaken; }

    TestCharacter* rival = nullptr;
};

class VenomeonWebTest : public VenomeonTest {
protected:
    bool WithWeb() const override { return true; }
};

TEST_F(VenomeonTest, ShotsBurstOnWallsAndEnemiesAndOnlyTheBasicShotBurstsAtItsRange) {
    struct Case {
        const char* name;
        int slot;
        float rivalZ;
        bool wall;     // around the shoot point
        float damage;  // from every shot of the use
        int hitParticles;
        int endParticles;
        float endZ;
    };
    // A shot deals 30, so the barrage deals 90 when its three shots burst near the target. With
    // radius 2 the burst comes at 2.6, which is 2.4 before the centre of the enemy at 5. From
    // inside a wall the shot bursts where it starts, at 0.6, and still reaches the enemy at 1.5.
    // Only the basic shot plays its hit effect when it meets nothing.
    const Case cases[] = {
        {"basic, nothing met", 0, 30, false, 0, 1, 0, 8.6f},
        {"barrage, nothing met", 1, 30, false, 0, 0, 3, 8.6f},
        {"basic, an enemy ahead", 0, 5, false, 30, 1, 0, 2.6f},
        {"barrage, an enemy ahead", 1, 5, false, 90, 3, 0, 2.6f},
        {"basic, from inside a wall", 0, 1.5f, true, 30, 1, 0, 0.6f},
        {"barrage, from inside a wall", 1, 1.5f, true, 90, 3, 0, 0.6f},
    };
    SetStats(Skill(0), {.radius = 2});
    SetStats(Skill(1), {.radius = 2});
    // Each case in a lane of its own, 3.5 units from the next.
    float lane = -8.75f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->transform().SetPosition({lane, 0, 0});
        auto& target = w.MakeTarget({7}, {lane, 0, c.rivalZ});
        if (c.wall)
            w.AddWall({lane, 0.5f, 0.6f}, {2, 1, 0.4f});
        // Sums the plays of one particle over the slot's effects. Effects are reused and their
        // counts keep growing, so the checks compare the totals before and after the use.
        const auto played = [&](auto particle) {
            int n = 0;
            for (auto* effect : Effects(c.slot))
                n += (effect->*particle)->playCount();
            return n;
        };
        const int hits = played(&BaseAttackParticle::HitExplodeParticle);
        const int ends = played(&BaseAttackParticle::EndExplodeParticle);
        Use(c.slot, {0, 1});
        const auto launches = Launches(c.slot, 1.5);
        ASSERT_FALSE(launches.empty());
        EXPECT_FLOAT_EQ(target.CombatController->DamageTaken, c.damage);
        EXPECT_EQ(played(&BaseAttackParticle::HitExplodeParticle) - hits, c.hitParticles);
        EXPECT_EQ(played(&BaseAttackParticle::EndExplodeParticle) - ends, c.endParticles);
        EXPECT_NEAR(launches.front().end.z, c.endZ, 0.25);
        EXPECT_NEAR(launches.front().end.y, 0.5f, 1e-3) << "level";
        // Moved out of reach, since the barrage's shot at -20 degrees in a later case flies
        // towards the lanes already used.
        target.transform().SetPosition({lane, 0, 30});
        lane += 3.5f;
    }
}

TEST_F(VenomeonTest, TheBarrageLaunchesFromItsThreeShootPointsAlongTheirFacings) {
    const auto launches = [&] {
        Use(1, {0, 1});
        return Launches(1, 2);
    }();
    ASSERT_EQ(launches.size(), 3u);
    // The second and third times are a quarter of the configured delays: 0.5 * 0.25 = 0.125 and
    // 0.75 * 0.25 = 0.1875.
    const float times[3] = {0.1f, 0.125f, 0.1875f};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(launches[i].at, times[i], 0.02);
        // Measured from the shoot point and not from the player. Taking atan2 of x over z gives
        // the yaw from straight ahead, so a shot to the left comes out negative, and each shot
        // covers the full range of 8.
        const engine::Vector3 d = launches[i].end - engine::Vector3(0, 0.5f, 0.6f);
        EXPECT_NEAR(std::atan2(d.x, d.z) * 180 / 3.14159265f, kVenomeonYaws[i], 0.5);
        EXPECT_NEAR(engine::Vec::Magnitude(d), 8, 0.05);
    }
}

TEST_F(VenomeonTest, TheMineLandsInsideTheMapTouchesNothingInFlightAndBlastsAfterItsDelay) {
    // A range of 40 aims far beyond the map, so the landing at z 11 shows the clamp. The rival at
    // z 5 is 6 units from there, outside the blast radius of 2, while the other target is 1 unit
    // away.
    SetStats(Skill(2), {.range = 40, .speed = 20, .radius = 2});
    rival->transform().SetPosition({0, 0, 5});  // under the arc
    auto& near = w.MakeTarget({3}, {1, 0, 11});
    Use(2, {0, 1});
    // The slot has no effect until the launch, so the condition tests for null before asking
    // whether it flies.
    auto& mine = static_cast<VenomeonSproutMineAttackParticle&>(*[&] {
        StepUntil([&] { return Effect(2) && Effect(2)->IsFlying(); }, 0.5);
        return Effect(2);
    }());
    ASSERT_TRUE(StepUntil([&] { return mine.HitExplodeParticle->playCount() == 1; }, 2))
        << "landed";
    EXPECT_NEAR(mine.transform().position().z, 11, 0.05);
    EXPECT_NEAR(mine.transform().position().y, 0, 1e-3);
    // The mine still counts as flying while it lies on the ground. The steps bracket its delay
    // between 1.4 and 1.55 seconds after landing, and no damage may fall before that.
    w.world.Step(1.4);
    EXPECT_TRUE(mine.IsFlying());
    EXPECT_FLOAT_EQ(near.CombatController->DamageTaken, 0);
    w.world.Step(0.15);
    EXPECT_FALSE(mine.IsFlying());
    EXPECT_FLOAT_EQ(near.CombatController->DamageTaken, 30);
    EXPECT_FLOAT_EQ(Damage(), 0);
    EXPECT_FLOAT_EQ(mine._mineObject->transform().localScale().x, 0);
}

TEST_F(VenomeonTest, AThrownMineIsAHazardToBotsUntilItIsBackInItsPool) {
    SetStats(Skill(2), {.range = 40, .speed = 20, .radius = 2});
    auto hazards = [this] {
        return w.skillParent->gameObject().GetComponentsInChildren<IHazardParticle>();
    };
    EXPECT_TRUE(hazards().empty());
    Use(2, {0, 1});
    ASSERT_TRUE(StepUntil([&] { return !hazards().empty(); }, 0.5));
    // Read soon after the throw, so this is the point where the mine will land and not where it is
    // at the moment.
    EXPECT_NEAR(hazards()[0]->HazardTargetPoint().z, 11, 0.05) << "the landing inside the map";
    ASSERT_TRUE(StepUntil([&] { return !Effect(2)->IsFlying(); }, 3));
    // The end of the flight and the return to the pool are separate moments, so the mine is given
    // another 1.1 seconds before it must be gone from the list.
    w.world.Step(1.1);
    EXPECT_TRUE(hazards().empty());
}

// The rival stands in the web's path and sets it off; the other enemy is about 2.1 units from it,
// within the burst radius of 2.5. The rival is inside the burst as well, so a total of 30 and not
// 60 shows that it is left out of the second hit.
TEST_F(VenomeonWebTest, TheEnemyThatSetsTheWebOffIsHitOnceAndTheBurstHitsTheRest) {
    SetStats(Skill(2), {.radius = 2.5f});
    rival->transform().SetPosition({0, 0, 5});
    auto& beside = w.MakeTarget({3}, {2, 0, 5.5f});
    Use(2, {0, 1});
    Launches(2, 2);
    EXPECT_FLOAT_EQ(Damage(), 30);
    EXPECT_FLOAT_EQ(beside.CombatController->DamageTaken, 30);
}

TEST_F(VenomeonWebTest, AWebPassingAnEnemyBeyondOneUnitKeepsFlying) {
    SetStats(Skill(2), {.radius = 2.5f});
    // At 1.8 to the side the rival is inside the burst radius of 2.5 but too far away to set the
    // web off. The web flies on to 8.6, about 4.9 units from the rival, so the burst there does
    // not reach it either.
    rival->transform().SetPosition({1.8f, 0, 4});
    Use(2, {0, 1});
    const auto launches = Launches(2, 2);
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_NEAR(launches[0].end.z, 8.6f, 0.05);
    EXPECT_FLOAT_EQ(Damage(), 0);
}

}  // namespace
}  // namespace Glimmets::PvP::testing
