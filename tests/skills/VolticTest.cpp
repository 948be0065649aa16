/*
 * Checks a second kit's timed bolts, piercing ray and speed bonus, each started by a joystick
 * release and its echo. Form sets the kit's own delays, duration and multiplier, while range,
 * speed and damage come from the base SetUp or from SetStats in a test. The bolt and ray tests
 * collect launches and then read damage on the targets. The boost tests launch nothing to collect:
 * they step the world by hand and compare the speed worked out from the buff controller.
 */
#include <gtest/gtest.h>

#include "battle/characters/animation/PvPCharacterAnimationController.h"
#include "battle/characters/buffs/PvpCharacterBuffController.h"
#include "engine/animation/AnimationLayer.h"
#include "skills/kits/Voltic/VolticAutoAttack.h"
#include "skills/kits/Voltic/VolticAutoAttackParticle.h"
#include "skills/kits/Voltic/VolticLightRay.h"
#include "skills/kits/Voltic/VolticLightRayParticle.h"
#include "skills/kits/Voltic/VolticSpeedUp.h"
#include "tests/skills/support/KitFixture.h"

namespace Glimmets::PvP::testing {
namespace {

// Voltic's bolts (shoot point 0 with its right axis along +x, shoot point 1 turned round so
// that its right axis is -x), ray and speed-up, against a rival far ahead.
class VolticTest : public KitTest {
protected:
    FormSkills Form() const override {
        return [](engine::GameObject& form) {
            auto& bolts = form.AddComponent<VolticAutoAttack>();
            SetUpSkill(bolts, SkillType::Basic, EffectPrefab<VolticAutoAttackParticle>());
            // Zero here makes the bolts end straight ahead; the first test overrides it to check
            // the sideways spread.
            bolts._horizontalOffset = 0;
            // Both delays are fractions of the clip, like the 0.4 from SetUpSkill: 0.6 and 0.8 of
            // 0.25 s give 0.15 and 0.2 s.
            bolts._secondaryAnimationDelay = 0.6f;
            bolts._thirdAnimationDelay = 0.8f;
            for (float turn : {0.0f, 1.0f}) {
                auto& point = engine::GameObject::Create("bolt", &form).transform();
                point.SetLocalPosition({0, 0.5f, 0.6f});
                // The quaternion's w comes first: turn 0 gives w = 1, no rotation, and turn 1
                // gives y = 1, a half turn about the vertical axis.
                point.SetLocalRotation(engine::Quaternion(1 - turn, 0, turn, 0));
                bolts.SkillShootPoints.emplace_back(&point);
            }
            auto& ray = form.AddComponent<VolticLightRay>();
            SetUpSkill(ray, SkillType::Primary, EffectPrefab<VolticLightRayParticle>());
            auto& boost = form.AddComponent<VolticSpeedUp>();
            SetUpSkill(boost, SkillType::Secondary, nullptr);
            boost._duration = 3;
            boost._multiplier = 1.5f;
            return std::vector<SkillBase*>{&bolts, &ray, &boost};
        };
    }
    void SetUp() override {
        KitTest::SetUp();
        rival = &w.MakeTarget({2}, {0, 0, 30});
    }
    VolticAutoAttack& Bolts() { return SkillWorld::Skill<VolticAutoAttack>(*player, 0); }
    // The buff is a signed share added to 1: 0.5 turns a speed of 5 into 7.5, and a negative share
    // slows.
    float EffectiveSpeed() const {
        return player->MovementSpeed * (1 + player->BuffController->GetSpeedBuff());
    }
    float Damage() const { return rival->CombatController->DamageTaken; }

    TestCharacter* rival = nullptr;
};

TEST_F(VolticTest, ThreeBoltsLeaveShootPointsZeroOneZeroAtTheirClipTimes) {
    // The clip lasts 0.25 s: the bolts at 0.4, 0.6 and 0.8 of it.
    struct Case {
        float offset;
        float endX[3];
    };
    // With an offset of 0.2 the ends lie 0.2 times the range of 8, so 1.6, to the side. The sign
    // follows the right axis of points 0, 1 and 0.
    for (const Case& c : {Case{0, {0, 0, 0}}, Case{0.2f, {1.6f, -1.6f, 1.6f}}}) {
        SCOPED_TRACE(c.offset);
        Bolts()._horizontalOffset = c.offset;
        Use(0, {1, 0});  // aimed to the side: the bolts go where Voltic faces
        const auto launches = Launches(0);
        ASSERT_EQ(launches.size(), 3u);
        const float times[3] = {0.1f, 0.15f, 0.2f};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(launches[i].at, times[i], 0.02);
            const engine::Vector3 end = launches[i].end;
            // Ends are measured on the player's own axes, because the sideways aim may turn the
            // player away from +z.
            const engine::Vector3 forward = player->transform().forward();
            const engine::Vector3 right = player->transform().right();
            EXPECT_NEAR(engine::Vec::Dot(end - engine::Vector3(0, 0.5f, 0), right), c.endX[i],
                        0.05);
            EXPECT_NEAR(engine::Vec::Dot(end, forward), 0.6f + 8, 0.05);
            EXPECT_NEAR(end.y, 0.5f, 1e-3) << "level";
        }
        w.world.Step(1);
    }
}

TEST_F(VolticTest, EachBoltHitsOnceAndAWallTouchedWithTheEnemyStopsItFirst) {
    rival->transform().SetPosition({0, 0, 5});
    Use(0, {0, 1});
    Launches(0);
    EXPECT_FLOAT_EQ(Damage(), 90) << "all three bolts of one use";

    rival->transform().SetPosition({0, 0, 1});
    // The wall spans z 0.6 to 1 and the rival's 0.5 radius reaches back to z 0.5, so a bolt
    // starting at 0.6 meets both at once. Damage adds up over the test, so staying at 90 means
    // that no bolt of the second use hit.
    w.AddWall({0, 0.5f, 0.8f}, {2, 1, 0.4f});
    Use(0, {0, 1});
    Launches(0);
    EXPECT_FLOAT_EQ(Damage(), 90);
}

TEST_F(VolticTest, TheRayPassesWallsHitsEachEnemyOnceAndLetsGoOfTheActionLayer) {
    SetStats(Skill(1), {.range = 10, .speed = 10, .radius = 1});
    auto& other = w.MakeTarget({3}, {1, 0, 8});
    rival->transform().SetPosition({-1, 0, 8});
    // Its near face is at x 2.5, outside a radius of 1 round the ray's line, while the two targets
    // at x -1 and 1 are within reach.
    auto& barrel = w.AddBreakable({3, 0.5f, 5});
    w.AddWall({0, 0.5f, 3}, {4, 1, 0.4f});
    Use(1, {0, 1});
    const auto launches = Launches(1, 2);
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_NEAR(launches[0].end.z, 10.6f, 0.05) << "ran its full range";
    EXPECT_FLOAT_EQ(Damage(), 30);
    EXPECT_FLOAT_EQ(other.CombatController->DamageTaken, 30);
    EXPECT_TRUE(barrel.hits.empty());
    EXPECT_EQ(launches[0].effect->HitExplodeParticle->playCount(), 1) << "one for both";
    EXPECT_FALSE(Skill(1).IsUseOpen());
    EXPECT_FLOAT_EQ(player->GlimmetController->AnimationController->ActionLayer->weight(), 0);
}

TEST_F(VolticTest, TheRayEndsItsUseATenthOfASecondAfterItsClip) {
    Use(1, {0, 1});
    // The use should end at 0.25 + 0.1 = 0.35 s; the checks at 0.30 and 0.40 s bracket that
    // moment.
    w.world.Step(0.25 + 0.05);
    EXPECT_TRUE(Skill(1).IsUseOpen());
    w.world.Step(0.1);
    EXPECT_FALSE(Skill(1).IsUseOpen());
}

TEST_F(VolticTest, TheBoostIsOneBonusThatAReuseRefreshesAndThatLeavesASlowInPlace) {
    player->MovementSpeed = 5;
    player->GlimmetController->PersistentData.MovementSpeed = 5;
    Use(2, {0, 1});
    w.world.Frame();
    EXPECT_FALSE(Skill(2).IsUseOpen()) << "free to act before the boost";
    EXPECT_FLOAT_EQ(EffectiveSpeed(), 5);
    // The boost starts 0.1 s into the use, at 0.4 of the 0.25 s clip, so this step takes the world
    // past it.
    w.world.Step(0.15);
    EXPECT_FLOAT_EQ(EffectiveSpeed(), 7.5f);

    w.world.Step(1.5);  // past the cooldown
    Use(2, {0, 1});
    w.world.Step(0.15);
    EXPECT_FLOAT_EQ(EffectiveSpeed(), 7.5f) << "never compounds";
    auto& buffs = *player->BuffController;
    buffs.AddSlowDownDeBuff(std::make_shared<Buffs::SlowDownDeBuff>(nullptr, *player, 0.5f, 10));
    // The boost and the slow multiply: 5 * 1.5 * 0.5 = 3.75. Once the boost is gone, 5 * 0.5 = 2.5
    // remains.
    EXPECT_FLOAT_EQ(EffectiveSpeed(), 3.75f);
    // The first boost began near 0.1 s and would have ended near 3.1 s. The second began near 1.8
    // s, so at about 3.8 s the bonus still holds, and 1.1 s later it has run out.
    w.world.Step(2);
    EXPECT_FLOAT_EQ(EffectiveSpeed(), 3.75f) << "the first boost's timer was restarted";
    w.world.Step(1.1);
    EXPECT_FLOAT_EQ(EffectiveSpeed(), 2.5f) << "the slow outlives the boost";
    EXPECT_TRUE(buffs.SpeedBuffs.empty());
}

TEST_F(VolticTest, ASkillDestroyedMidBoostTakesItsBonusAway) {
    Use(2, {0, 1});
    w.world.Step(0.2);
    // Without this check the empty list at the end would also pass for a boost that had not begun.
    ASSERT_EQ(player->BuffController->SpeedBuffs.size(), 1u);
    engine::Destroy(&Skill(2));
    w.world.Frame();
    EXPECT_TRUE(player->BuffController->SpeedBuffs.empty());
}

}  // namespace
}  // namespace Glimmets::PvP::testing
