/*
 * Checks a rolling barrel, a box that throws a ring of fireworks, a lobbed firework and a fire
 * whirl: when each goes off, where, and whom it hurts. The last two share slot 2, and the fixture
 * in use decides which one is built. Tests set stats, use a skill by direction or by aim point,
 * then step the world while they watch the live effect. Timing matters as much as position here,
 * since damage may come after the flight ends or while an effect keeps burning.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/interfaces/IHazardParticle.h"
#include "skills/kits/Foxie/FoxieBarrelShotAttack.h"
#include "skills/kits/Foxie/FoxieBarrelShotAttackParticle.h"
#include "skills/kits/Foxie/FoxieFireworkAttackParticle.h"
#include "skills/kits/Foxie/FoxieFireworkCrazeAttack.h"
#include "skills/kits/Foxie/FoxieFireworkCrazeAttackParticle.h"
#include "skills/kits/Foxie/FoxieFireworksAttack.h"
#include "skills/kits/Foxie/FoxieWhirlingFlamesAttack.h"
#include "skills/kits/Foxie/FoxieWhirlingFlamesAttackParticle.h"
#include "tests/skills/support/KitFixture.h"

namespace Glimmets::PvP::testing {
namespace {

// Foxie's barrel, firework box (six fireworks) and, in slot 2, the lobbed firework or the fire
// whirl, against a rival far ahead.
class FoxieTest : public KitTest {
protected:
    // Form reads this to choose the skill for slot 2, so a derived fixture changes the kit by
    // overriding it alone.
    virtual bool WithWhirl() const { return false; }
    FormSkills Form() const override {
        // Copied into the lambda so that the returned function does not depend on the fixture
        // object.
        const bool whirl = WithWhirl();
        return [whirl](engine::GameObject& form) {
            auto& barrel = form.AddComponent<FoxieBarrelShotAttack>();
            SetUpSkill(barrel, SkillType::Basic,
                       EffectPrefab<FoxieBarrelShotAttackParticle>([](auto& b) {
                           b._barrel = &engine::GameObject::Create("barrel", &b.gameObject());
                       }));
            auto& craze = form.AddComponent<FoxieFireworkCrazeAttack>();
            SetUpSkill(craze, SkillType::Primary,
                       EffectPrefab<FoxieFireworkCrazeAttackParticle>([](auto& box) {
                           box.AddFireworks(6);
                           box.EffectDuration = 0.2f;
                       }));
            // This box belongs to the form and not to the thrown effect; the box test expects it
            // at full scale again after each use.
            craze._fakeFireworkBox = &engine::GameObject::Create("fakeBox", &form);
            SkillBase* third = nullptr;
            if (whirl) {
                third = &form.AddComponent<FoxieWhirlingFlamesAttack>();
                SetUpSkill(*third, SkillType::Secondary,
                           EffectPrefab<FoxieWhirlingFlamesAttackParticle>());
            } else {
                third = &form.AddComponent<FoxieFireworksAttack>();
                SetUpSkill(*third, SkillType::Secondary,
                           EffectPrefab<FoxieFireworkAttackParticle>());
            }
            return std::vector<SkillBase*>{&barrel, &craze, third};
        };
    }
    void SetUp() override {
        KitTest::SetUp();
        rival = &w.MakeTarget({2}, {0, 0, 30});
        Skill(2).IsSkillRangeChangeable = true;
    }
    void UseAt(int slot, const engine::Vector3& point) {
        Skill(slot).Use(point);
        w.EchoSkills();
    }
    float Damage() const { return rival->CombatController->DamageTaken; }

    TestCharacter* rival = nullptr;
};

class FoxieWhirlTest : public FoxieTest {
protected:
    bool WithWhirl() const override { return true; }
};

TEST_F(FoxieTest, TheBarrelBlowsUpOnContactOrAtItsEndHittingWithinTwoAfterItsSwell) {
    struct Case {
        const char* name;
        engine::Vector3 rival;
        float endZ;
    };
    SetStats(Skill(0), {.range = 6, .speed = 10, .radius = 0.2f});
    float lane = -6;
    // The first enemy already overlaps the barrel at its start, so it blows up at 0.6. In the
    // second case it rolls its full range, 0.6 + 6 = 6.6. The enemy 1.8 aside is too far to touch,
    // with radii of 0.2 and 0.5, but within the blast's two units.
    for (const Case& c : {Case{"an enemy at the shoot point", {0, 0, 1}, 0.6f},
                          Case{"nothing met, an enemy beside the end", {1.8f, 0, 6.6f}, 6.6f}}) {
        SCOPED_TRACE(c.name);
        player->transform().SetPosition({lane, 0, 0});
        auto& target = w.MakeTarget({7}, c.rival + engine::Vector3(lane, 0, 0));
        Use(0, {0, 1});
        ASSERT_TRUE(StepUntil([&] { return Effect(0) && Effect(0)->IsFlying(); }, 0.5));
        BaseAttackParticle& barrel = *Effect(0);
        ASSERT_TRUE(StepUntil([&] { return !barrel.IsFlying(); }, 2));
        EXPECT_NEAR(barrel.transform().position().z, c.endZ, 0.2);
        // The flight is over but the blast is not: nothing is hurt after 0.1 s, and the damage
        // must be there by 0.3 s.
        w.world.Step(0.1);
        EXPECT_FLOAT_EQ(target.CombatController->DamageTaken, 0) << "not before the swell";
        w.world.Step(0.2);
        EXPECT_FLOAT_EQ(target.CombatController->DamageTaken, 30);
        EXPECT_NEAR(barrel.transform().position().z, c.endZ, 0.2) << "no roll after the blast";
        target.transform().SetPosition({lane, 0, 40});
        // The cases run in lanes 8 units apart, x = -6 and then x = 2, beyond the reach of each
        // other's blast.
        lane += 8;
        w.world.Step(1);
    }
}

TEST_F(FoxieTest, TheLobbedFireworkBurstsJustAboveTheGround) {
    SetStats(Skill(2), {.range = 6, .speed = 10, .radius = 1.5f});
    rival->transform().SetPosition({0, 0, 6});
    UseAt(2, {0, 0, 6});
    const auto launches = Launches(2, 3);
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_NEAR(launches[0].end.y, 0.1f, 1e-3);
    EXPECT_FLOAT_EQ(Damage(), 30);
}

TEST_F(FoxieTest, TheBoxThrowsItsRingOneByOneAndEndsAfterItsLastFirework) {
    SetStats(Skill(1), {.range = 4, .speed = 20, .radius = 1});
    auto& craze = SkillWorld::Skill<FoxieFireworkCrazeAttack>(*player, 1);
    // The second round must keep the same schedule and ring as the first, so nothing may carry
    // over from an earlier use.
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        Use(1, {0, 1});
        w.world.Frame();
        EXPECT_FLOAT_EQ(craze._fakeFireworkBox->transform().localScale().x, 1) << "shown again";
        ASSERT_TRUE(StepUntil([&] { return Effect(1) && Effect(1)->IsFlying(); }, 0.5));
        auto& box = static_cast<FoxieFireworkCrazeAttackParticle&>(*Effect(1));
        const engine::Vector3 centre = box.transform().position();
        // Minus one marks a firework that has not left yet, so just its first active frame is
        // timed.
        std::vector<float> left(6, -1);
        std::vector<engine::Vector3> burst(6);
        const float start = engine::Time::time();
        StepUntil(
            [&] {
                for (int i = 0; i < 6; ++i) {
                    auto& f = *box._fireworks[i];
                    if (left[i] < 0 && f.gameObject().activeSelf())
                        left[i] = engine::Time::time() - start;
                    if (f._explodeFx->activeSelf())
                        burst[i] = f.transform().position();
                }
                return !box.IsFlying();
            },
            5);
        EXPECT_FALSE(box.IsFlying());
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            // Counted from the first frame the box is seen flying: firework 0 leaves at 0.7 s and
            // firework 5 at 1.7 s.
            EXPECT_NEAR(left[i], 0.5f + 0.2f * (i + 1), 0.03);
            const float a = i * 60 * 3.14159265f / 180;
            // The ring's radius equals the range of 4, with 60 degrees between fireworks: number 1
            // bursts 2 along x and about 3.46 along z from the box.
            EXPECT_NEAR(burst[i].x - centre.x, 4 * std::cos(a), 0.05);
            EXPECT_NEAR(burst[i].z - centre.z, 4 * std::sin(a), 0.05);
            EXPECT_NEAR(burst[i].y, 1, 0.05);
        }
        // The last one leaves at 1.7 s and the box must stay in flight for over a second more,
        // past 2.7 s in all.
        EXPECT_GT(engine::Time::time() - start, 0.5f + 0.2f * 6 + 1.0f) << "after the last";
        w.world.Step(1);
    }
}

TEST_F(FoxieWhirlTest, TheWhirlHitsAnEnemyWalkingInOnceWhileItBurns) {
    SetStats(Skill(2), {.range = 6, .speed = 20, .radius = 1.5f});
    UseAt(2, {0, 0, 6});
    ASSERT_TRUE(StepUntil([&] { return Effect(2) && Effect(2)->IsFlying(); }, 0.5));
    BaseAttackParticle& whirl = *Effect(2);
    auto* hazard = dynamic_cast<IHazardParticle*>(&whirl);
    ASSERT_TRUE(hazard) << "bots keep away from it";
    // Checked while the whirl is still in the air, so the point must be known before it lands.
    EXPECT_NEAR(hazard->HazardTargetPoint().z, 6, 1e-3);
    // The rival is still 30 units away when the whirl bursts, so damage found later can come only
    // from the fire.
    ASSERT_TRUE(StepUntil([&] { return whirl.HitExplodeParticle->playCount() == 1; }, 3));
    w.world.Step(0.5);
    rival->transform().SetPosition({0, 0, 6});  // walks in while it burns
    // Two seconds inside the fire must cost a single hit of 30, and the whirl must have ended by
    // then.
    w.world.Step(2);
    EXPECT_FLOAT_EQ(Damage(), 30);
    EXPECT_FALSE(whirl.IsFlying());
}

}  // namespace
}  // namespace Glimmets::PvP::testing
