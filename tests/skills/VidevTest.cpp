/*
 * Plays one kit's crawl, sweep and shredder by joystick release and server echo, then checks when
 * each effect launches, where it ends and what it damages. Form builds the skills in slot order,
 * and the base SetUp gives them their default numbers before the rival is made. Each test places
 * the rival, walls or barrels first and then calls Use and Launches. Launches is what advances the
 * world, so damage is read after it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/characters/animation/PvPCharacterAnimationController.h"
#include "engine/animation/AnimationLayer.h"
#include "skills/kits/Videv/ShredCrawlAttack.h"
#include "skills/kits/Videv/ShredCrawlAttackParticle.h"
#include "skills/kits/Videv/ShredGetWildAttack.h"
#include "skills/kits/Videv/ShredGetWildAttackParticle.h"
#include "skills/kits/Videv/ShredShredderAttack.h"
#include "skills/kits/Videv/ShredShredderAttackParticle.h"
#include "tests/skills/support/KitFixture.h"

namespace Glimmets::PvP::testing {
namespace {

// Form and the crawl's expectations share these angles, so launch i has to leave the point at
// index i.
constexpr float kVidevYaws[3] = {-15, 0, 15};

// Videv's crawl (shoot points turned -15, 0 and 15 degrees; the shredder uses the first two),
// get-wild sweep and shredder, against a rival far ahead.
class VidevTest : public KitTest {
protected:
    // The place in the returned list is the slot number that Use and Skill take. CreaturePrefab
    // later appends one unturned point to each skill, so the turned points keep indices 0 to 2.
    FormSkills Form() const override {
        return [](engine::GameObject& form) {
            auto& crawl = form.AddComponent<ShredCrawlAttack>();
            SetUpSkill(crawl, SkillType::Basic, EffectPrefab<ShredCrawlAttackParticle>());
            auto& wild = form.AddComponent<ShredGetWildAttack>();
            SetUpSkill(wild, SkillType::Primary, EffectPrefab<ShredGetWildAttackParticle>());
            auto& shredder = form.AddComponent<ShredShredderAttack>();
            SetUpSkill(shredder, SkillType::Secondary, EffectPrefab<ShredShredderAttackParticle>());
            for (float yaw : kVidevYaws) {
                auto& point = engine::GameObject::Create("point", &form).transform();
                point.SetLocalPosition({0, 0.5f, 0.6f});
                point.SetLocalRotation(engine::Quat::Euler(0, yaw, 0));
                crawl.SkillShootPoints.emplace_back(&point);
                shredder.SkillShootPoints.emplace_back(&point);
            }
            return std::vector<SkillBase*>{&crawl, &wild, &shredder};
        };
    }
    void SetUp() override {
        KitTest::SetUp();
        rival = &w.MakeTarget({2}, {0, 0, 30});
    }
    // Heading in degrees seen from the shoot points' common position: 0 along +z, positive towards
    // +x. It holds only while the player stands at the origin facing +z.
    float Yaw(const engine::Vector3& end) const {
        const engine::Vector3 d = end - engine::Vector3(0, 0.5f, 0.6f);
        return std::atan2(d.x, d.z) * 180 / 3.14159265f;
    }
    float Damage() const { return rival->CombatController->DamageTaken; }

    TestCharacter* rival = nullptr;
};

TEST_F(VidevTest, TheCrawlFiresItsThreePointsInQuickSuccessionAndLetsGoOfTheActionLayer) {
    // The clip lasts 0.25 s: shots at 0.4, 0.45 and 0.5 of it.
    Use(0, {0, 1});
    const auto launches = Launches(0, 2);
    ASSERT_EQ(launches.size(), 3u);
    // The 0.0125 s between shots is shorter than a 1/60 s frame, so two can first be seen in one
    // frame; Launches then lists them in the order they were made.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(launches[i].at, 0.1f + 0.0125f * i, 0.02);
        EXPECT_NEAR(Yaw(launches[i].end), kVidevYaws[i], 0.5);
        EXPECT_EQ(launches[i].effect->EndExplodeParticle->playCount(), 0) << "no end particle";
    }
    EXPECT_FALSE(Skill(0).IsUseOpen());
    EXPECT_FLOAT_EQ(player->GlimmetController->AnimationController->ActionLayer->weight(), 0);
}

TEST_F(VidevTest, CrawlShotsAndSlashesStopOnAWallBeforeAnEnemyAndHitOnceEach) {
    struct Case {
        int slot;
        int shots;
    };
    for (const Case& c : {Case{0, 3}, Case{2, 4}}) {
        SCOPED_TRACE(c.slot);
        rival->CombatController->DamageTaken = 0;
        rival->transform().SetPosition({0, 0, 1.4f});  // in every line
        Use(c.slot, {0, 1});
        Launches(c.slot, 2);
        EXPECT_FLOAT_EQ(Damage(), 30.0f * c.shots);
    }
    rival->CombatController->DamageTaken = 0;
    // Spans z 0.5 to 0.9, so it encloses the shoot points at z 0.6 and stands in front of the
    // rival at 1.4.
    w.AddWall({0, 0.5f, 0.7f}, {3, 1, 0.4f});
    for (int slot : {0, 2}) {
        Use(slot, {0, 1});
        Launches(slot, 2);
    }
    EXPECT_FLOAT_EQ(Damage(), 0);
}

TEST_F(VidevTest, TheShredderAlternatesItsPointsAtItsFourTimes) {
    Use(2, {0, 1});
    const auto launches = Launches(2, 2);
    ASSERT_EQ(launches.size(), 4u);
    // These are 0.4, 0.5, 0.6 and 0.6 of the 0.25 s clip, so the last two slashes share a moment.
    const float at[4] = {0.1f, 0.125f, 0.15f, 0.15f};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(launches[i].at, at[i], 0.02);
        EXPECT_NEAR(Yaw(launches[i].end), 0, 0.5) << "along Videv's facing";
    }
    // EffectPrefab adds the begin particle first, which makes it child 0. The y part of a turn
    // about y is the sine of half the angle, about -0.13 for -15 degrees.
    EXPECT_NEAR(launches[0].effect->transform().GetChild(0).localRotation().y,
                engine::Quat::Euler(0, kVidevYaws[0], 0).y, 1e-4)
        << "the slash takes point 0's turn";
}

TEST_F(VidevTest, TheSweepRunsThroughWallsHittingEachEnemyAndBreakableOnce) {
    // 8 units at 4 per second take 2 s, so the 4 s window below sees the sweep end; an effect
    // still flying at the close would keep a zero end.
    SetStats(Skill(1), {.range = 8, .speed = 4});
    rival->transform().SetPosition({0.3f, 0, 4});
    auto& barrel = w.AddBreakable({-0.5f, 0.5f, 6});
    w.AddWall({0, 0.5f, 2}, {3, 1, 0.4f});
    Use(1, {0, 1});
    const auto launches = Launches(1, 4);
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_NEAR(launches[0].end.z, 8.6f, 0.05);
    EXPECT_FLOAT_EQ(Damage(), 30);
    EXPECT_EQ(barrel.hits.size(), 1u);
}

}  // namespace
}  // namespace Glimmets::PvP::testing
