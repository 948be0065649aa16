/*
 * Fires a rocket, a lobbed bomb and a cluster bomb and checks what sets each off, where it ends
 * and how much damage it deals. The rocket is used by direction, the other two by an aim point on
 * the ground. Each use is echoed and the world stepped, after which the tests read launches, live
 * effects and the damage summed on the targets. The cluster tests also follow the eight pieces
 * that the main bomb throws out when it explodes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "skills/kits/Croco/CrocoBallisticAttack.h"
#include "skills/kits/Croco/CrocoBallisticAttackParticle.h"
#include "skills/kits/Croco/CrocoBasicAttack.h"
#include "skills/kits/Croco/CrocoBasicAttackParticle.h"
#include "skills/kits/Croco/CrocoExplosiveAttackParticle.h"
#include "skills/kits/Croco/CrocoExplosiveShotAttack.h"
#include "tests/skills/support/KitFixture.h"

namespace Glimmets::PvP::testing {
namespace {

// Croco's rocket, bomb and cluster bomb (eight pieces), against a rival far ahead.
class CrocoTest : public KitTest {
protected:
    // Slots follow the returned order: rocket 0, bomb 1, cluster 2. SetUp relies on this when it
    // marks slots 1 and 2 as range-changeable.
    FormSkills Form() const override {
        return [](engine::GameObject& form) {
            auto& rocket = form.AddComponent<CrocoBasicAttack>();
            SetUpSkill(rocket, SkillType::Basic, EffectPrefab<CrocoBasicAttackParticle>());
            auto& bomb = form.AddComponent<CrocoBallisticAttack>();
            SetUpSkill(bomb, SkillType::Primary, EffectPrefab<CrocoBallisticAttackParticle>());
            auto& cluster = form.AddComponent<CrocoExplosiveShotAttack>();
            SetUpSkill(cluster, SkillType::Secondary,
                       EffectPrefab<CrocoExplosiveAttackParticle>(
                           [](CrocoExplosiveAttackParticle& e) { e.AddBombPieces(8); }));
            return std::vector<SkillBase*>{&rocket, &bomb, &cluster};
        };
    }
    void SetUp() override {
        KitTest::SetUp();
        rival = &w.MakeTarget({2}, {0, 0, 30});
        for (int slot = 1; slot < 3; ++slot)
            Skill(slot).IsSkillRangeChangeable = true;
    }
    // A use by a bot's aim point, echoed.
    void UseAt(int slot, const engine::Vector3& point) {
        Skill(slot).Use(point);
        w.EchoSkills();
    }
    float Damage() const { return rival->CombatController->DamageTaken; }

    TestCharacter* rival = nullptr;
};

TEST_F(CrocoTest, TheRocketHitsOnlyWhatItTouchesAndBurstsHarmlesslyAtItsAimPoint) {
    struct Case {
        const char* name;
        engine::Vector3 rival;
        float damage;
        float endZ;
    };
    // A Radius of 3 would cover the rival standing 1.2 beside the path, so zero damage there shows
    // that the rocket needs contact.
    SetStats(Skill(0), {.radius = 3});
    for (const Case& c : {Case{"beside the path, inside Radius", {1.2f, 0, 5}, 0, 8.0f},
                          Case{"on the path", {0, 0, 5}, 30, 4.3f}}) {
        SCOPED_TRACE(c.name);
        rival->transform().SetPosition(c.rival);
        // Damage adds up over uses, so it is cleared before each case.
        rival->CombatController->DamageTaken = 0;
        Use(0, {0, 1});
        const auto launches = Launches(0, 1.5);
        ASSERT_EQ(launches.size(), 1u);
        EXPECT_FLOAT_EQ(Damage(), c.damage);
        EXPECT_NEAR(launches[0].end.z, c.endZ, 0.3);
        EXPECT_EQ(launches[0].effect->HitExplodeParticle->playCount(), 0);
    }
}

TEST_F(CrocoTest, TheBombPassesAWallInItsFirstTenthsThenExplodesOnTheNextOne) {
    SetStats(Skill(1), {.range = 9, .speed = 10, .radius = 4});
    w.AddWall({0, 0.5f, 2}, {4, 1, 0.4f});  // met before 0.4 s
    w.AddWall({0, 2.5f, 7}, {4, 5, 0.4f});  // met later, in the air
    // The barrel and the rival stand on either side behind the second wall, about 1.35 from a
    // burst at z = 6.6 and so well within Radius 4. The wall that sets the bomb off does not
    // shield them.
    auto& barrel = w.AddBreakable({1, 0.5f, 7.5f});
    rival->transform().SetPosition({-1, 0, 7.5f});
    UseAt(1, {0, 0, 9});
    const auto launches = Launches(1, 3);
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_NEAR(launches[0].end.z, 6.6f, 0.4) << "at the second wall";
    EXPECT_GT(launches[0].end.y, 0.5f) << "in the air";
    EXPECT_FLOAT_EQ(Damage(), 30);
    EXPECT_EQ(barrel.hits.size(), 1u);
}

TEST_F(CrocoTest, TheClusterThrowsItsRingAndEndsOnlyAfterItsLastPiece) {
    // Slow pieces: 5 units at 0.8 × 4 take well over a second.
    SetStats(Skill(2), {.range = 6, .speed = 4, .radius = 3});
    rival->transform().SetPosition({0, 0, 6});
    auto& beyond = w.MakeTarget({3}, {0, 0, 11});  // where piece 2 (90 degrees) lands
    UseAt(2, {0, 0, 6});
    auto* effect = [&] {
        StepUntil([&] { return Effect(2) && Effect(2)->IsFlying(); }, 0.5);
        // A null effect passes through the cast as null and is caught by the assertion below.
        return static_cast<CrocoExplosiveAttackParticle*>(Effect(2));
    }();
    ASSERT_TRUE(effect);
    ASSERT_TRUE(StepUntil([&] { return effect->EndExplodeParticle->playCount() == 1; }, 4));
    // Taken at the moment of the main explosion, since the ring is measured from here.
    const engine::Vector3 centre = effect->transform().position();
    EXPECT_FLOAT_EQ(Damage(), 30) << "the main bomb";

    std::vector<engine::Vector3> landed(8);
    int exploded = 0;
    StepUntil(
        [&] {
            for (int i = 0; i < 8; ++i) {
                auto& piece = *effect->_bombPieces[i];
                // A zero vector means not landed yet, so a piece is counted once. That works
                // because no piece comes down at the world origin: the nearest, piece 6, lands
                // around z = 6 - 5 = 1.
                if (piece.ExplodeEffect->activeSelf() && landed[i] == engine::Vector3(0.0f)) {
                    landed[i] = piece.transform().position();
                    ++exploded;
                }
            }
            return exploded == 8;
        },
        4);
    ASSERT_EQ(exploded, 8);
    EXPECT_TRUE(effect->IsFlying()) << "not ended while pieces flew";
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const float a = i * 45 * 3.14159265f / 180;
        EXPECT_NEAR(landed[i].x - centre.x, 5 * std::cos(a), 0.05);
        EXPECT_NEAR(landed[i].z - centre.z, 5 * std::sin(a), 0.05);
    }
    // One piece's worth, 30 / 4. Neighbouring pieces land 2 * 5 * sin(22.5 degrees), about 3.83,
    // apart, which is more than Radius 3 plus a body radius of 0.5.
    EXPECT_FLOAT_EQ(beyond.CombatController->DamageTaken, 7.5f) << "a quarter";
    // The rival at the centre is 5 from each landing point, so the ring adds nothing to the main
    // bomb's 30.
    EXPECT_FLOAT_EQ(Damage(), 30);
    w.world.Step(1.1);
    EXPECT_FALSE(effect->IsFlying());
    for (const auto& piece : effect->_bombPieces)
        EXPECT_FALSE(piece->gameObject().activeSelf());
}

TEST_F(CrocoTest, AClusterReusedFromThePoolDeliversEachSmallBombHitOnce) {
    SetStats(Skill(2), {.range = 6, .speed = 20, .radius = 3, .cooldown = 0.1f});
    for (int use = 0; use < 2; ++use) {
        rival->CombatController->DamageTaken = 0;
        rival->transform().SetPosition({0, 0, 11});
        UseAt(2, {0, 0, 6});
        w.world.Step(4);
        // Hit records left over from the first use would give 0 in the second, and a piece hitting
        // twice would give 15.
        EXPECT_FLOAT_EQ(Damage(), 7.5f) << "use " << use;
    }
}

}  // namespace
}  // namespace Glimmets::PvP::testing
