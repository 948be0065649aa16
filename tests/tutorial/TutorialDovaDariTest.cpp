/*
 * Checks the three skills of the DovaDari kit: a bolt drawn from a pool, a shock that strikes a
 * box, and a roll that bounces off walls. Each test places the extra player by hand, puts
 * hit-counting capsules or box walls in its way where it needs them, then uses a skill and steps
 * time, or calls one part of the skill directly. The targets count each TakeDamage call, so a
 * count of one shows both that the skill hit and that it did not strike twice.
 */
#include <gtest/gtest.h>

#include "content/tutorial/TutorialScene.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/math/Quaternions.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "tests/tutorial/TutorialFixture.h"
#include "tutorial/kits/dovadari/TutorialDovadariBasicAttack.h"
#include "tutorial/kits/dovadari/TutorialDovadariRollCage.h"
#include "tutorial/kits/dovadari/TutorialDovadariStaticShock.h"

namespace Glimmets::PvP::Tutorial {
namespace {

// DovaDari's tutorial player beside the tutorial scene's own player, set up as a player is.
class TutorialDovaDariTest : public TutorialFixture {
protected:
    // The frame between the build and InitializeWithGlimmet lets the new objects run once before
    // the kit is set up. Skill() reads the controller's Skills, so it is used only after this.
    TutorialDovaDariTest() {
        dova = Content::BuildTutorialDovaDari(*service->gameObject().scene(), *service);
        world.Frames(1);
        dova->InitializeWithGlimmet();
    }

    template <class T>
    T& Skill(int slot) {
        // The cast is to a reference, so a slot holding another type of skill throws std::bad_cast
        // here instead of handing a null pointer to the test.
        return dynamic_cast<T&>(*dova->GlimmetController->Skills[slot]);
    }
    void Place(const engine::Vector3& position, float yaw = 0) {
        dova->transform().SetPositionAndRotation(position, engine::Quat::Euler(0, yaw, 0));
    }
    // Something on the enemy layer that takes tutorial damage: a capsule as tall as a character.
    HitCounter& AddTarget(const engine::Vector3& position, int colliders = 1) {
        auto& object = world.Create("target");
        object.SetLayer(engine::LayerMask::NameToLayer("Enemy"));
        object.transform().SetPosition(position);
        // Several equal capsules on one object let a physics query find the same target more than
        // once, while the one HitCounter shows whether the skill sorts out the repeats. Height 2
        // around a centre at y = 1 puts the feet at the object's position.
        for (int i = 0; i < colliders; ++i) {
            auto& body = object.AddComponent<engine::CapsuleCollider>();
            body.SetHeight(2);
            body.SetCenter({0, 1, 0});
        }
        return object.AddComponent<HitCounter>();
    }
    // The position is the middle of the box, so a wall 2 high that stands on the ground needs its
    // centre at y = 1.
    engine::BoxCollider& AddWall(const engine::Vector3& centre, const engine::Vector3& size) {
        auto& wall = world.Create("wall");
        wall.SetLayer(engine::LayerMask::NameToLayer("Wall"));
        wall.transform().SetPosition(centre);
        auto& box = wall.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        return box;
    }
    std::vector<TutorialDovadariBasicAttackParticle*> Bolts() {
        return Effects<TutorialDovadariBasicAttackParticle>();
    }

    TutorialPlayerStateMachine* dova = nullptr;
    std::vector<TutorialDamageData> dummyHits;
};

TEST_F(TutorialDovaDariTest, TheKitHasItsIndicatorsAndTheRollItsClips) {
    auto& bolt = Skill<TutorialDovadariBasicAttack>(0);
    auto& shock = Skill<TutorialDovadariStaticShock>(1);
    auto& roll = Skill<TutorialDovadariRollCage>(2);
    EXPECT_TRUE(bolt._straightTelemetry && bolt._autoExitPoint && bolt._autoAttackParticle);
    EXPECT_TRUE(shock._straightTelemetry && shock._exitPoint);
    ASSERT_TRUE(roll._telemetry);
    // The skill and its telemetry each hold this offset; the check catches a change made to only
    // one of them.
    EXPECT_EQ(roll._telemetry->_reflectOffset, roll._reflectOffset);
    auto* clips = roll.gameObject().GetComponent<engine::AnimationPlayer>();
    ASSERT_NE(clips, nullptr);
    EXPECT_TRUE(!roll.SecondAnimClip.empty() && clips->HasClip(roll.SecondAnimClip));
    EXPECT_TRUE(!roll.ThirdAnimClip.empty() && clips->HasClip(roll.ThirdAnimClip));
}

TEST_F(TutorialDovaDariTest, ABoltHitsTheDummyOnceAndGoesBackToItsPoolASecondLater) {
    locator().Get<TutorialDamageDoneEvent>()->Subscribe(
        [this](TutorialDamageData hit) { dummyHits.push_back(hit); });
    Place({0, 0, -5});
    auto& attack = Skill<TutorialDovadariBasicAttack>(0);
    attack.Use();
    world.Step(0.8);
    ASSERT_EQ(dummyHits.size(), 1u);
    EXPECT_EQ(dummyHits[0].DamageTaker, Dummy().CombatController.Get());
    EXPECT_EQ(dummyHits[0].SkillType, SkillType::Basic);
    EXPECT_FLOAT_EQ(attack.SkillUsageData.DamageGiven, attack.Damage);
    ASSERT_EQ(Bolts().size(), 1u);
    auto& bolt = *Bolts()[0];
    EXPECT_LT(bolt.transform().position().z, -1) << "stopped at the dummy";
    EXPECT_TRUE(bolt.ExplodeParticle->activeSelf());
    // This makes 2.0 s since the use, enough for the flight and for the second the spent bolt
    // stays active before its release.
    world.Step(1.2);
    EXPECT_FALSE(bolt.gameObject().activeSelf()) << "released";
    EXPECT_EQ(dummyHits.size(), 1u);

    attack.Use();
    world.Step(0.8);
    // Bolts() counts idle bolts as well, so a new instance for the second use would make this 2.
    EXPECT_EQ(Bolts().size(), 1u) << "the pooled bolt flies again";
    EXPECT_EQ(dummyHits.size(), 2u);
}

TEST_F(TutorialDovaDariTest, ABoltStopsAtAWallAndABoltTouchingTwoEnemiesHitsBoth) {
    Place({-5, 0, -8});
    auto& attack = Skill<TutorialDovadariBasicAttack>(0);
    auto& hidden = AddTarget({-5, 0, -3});
    AddWall({-5, 1, -5}, {4, 2, 0.5f});
    attack.Use(engine::Vector3(-5, 0, 0));
    world.Step(1.0);
    EXPECT_EQ(hidden.hits, 0);
    ASSERT_EQ(Bolts().size(), 1u);
    // The wall is 0.5 thick around z = -5, so its near face is at -5.25, and the bolt's centre
    // stops one radius before that.
    EXPECT_NEAR(Bolts()[0]->transform().position().z, -5.25f - attack.Radius, 0.3);
    EXPECT_TRUE(Bolts()[0]->ExplodeParticle->activeSelf());

    Place({5, 0, -8});
    // The two stand 0.3 to either side of the bolt's line x = 5 at the same depth, so it meets
    // them together and neither shields the other.
    auto& left = AddTarget({4.7f, 0, -4});
    auto& right = AddTarget({5.3f, 0, -4});
    attack.Use(engine::Vector3(5, 0, 0));
    world.Step(1.0);
    EXPECT_EQ(left.hits, 1);
    EXPECT_EQ(right.hits, 1);
}

TEST_F(TutorialDovaDariTest, TheRollPathBouncesShortOfWallsAndRepeatsItsEndInOpenGround) {
    auto& roll = Skill<TutorialDovadariRollCage>(2);
    ASSERT_FLOAT_EQ(roll.Range, 10);
    ASSERT_FLOAT_EQ(roll._reflectOffset, 1.5f);

    // The map's east wall stands 3 units away, at x = 8.
    Place({5, 0, 0});
    // The roll has 10 units to spend. It goes from 5 to 6.5, uses 1.5 of them, turns, and runs the
    // other 8.5 back to about -2. The third leg has nothing left, so the last node repeats the one
    // before.
    auto path = roll.GetRollPath({15, 0, 0});
    ASSERT_EQ(path.size(), 4u);
    EXPECT_NEAR(path[0].x, 5, 1e-4);
    EXPECT_NEAR(path[1].x, 6.5f, 0.02) << "1.5 short of the wall";
    EXPECT_NEAR(path[2].x, 6.5f - 8.5f, 0.1) << "back with about 8.5 of reach";
    EXPECT_EQ(path[3], path[2]);
    for (const auto& node : path) {
        EXPECT_FLOAT_EQ(node.y, 0);
        EXPECT_NEAR(node.z, 0, 1e-4);
    }

    Place({-4, 0, -6});
    path = roll.GetRollPath({-4, 0, 4});
    // With no wall in reach the first leg uses the whole range, from z = -6 to 4. The path still
    // has four nodes, the spare ones being copies of the end.
    ASSERT_EQ(path.size(), 4u);
    EXPECT_NEAR(path[1].z, 4, 0.1);
    EXPECT_EQ(path[2], path[1]);
    EXPECT_EQ(path[3], path[1]);
}

TEST_F(TutorialDovaDariTest, ARollDamagesEachEnemyOnItsPathOnceAndLandsOffTheLast) {
    auto& roll = Skill<TutorialDovadariRollCage>(2);
    // Both in reach for many frames; the second one stands where the roll ends.
    auto& first = AddTarget({-4, 0, -3});
    auto& last = AddTarget({-4, 0, 3.8f});
    Place({-4, 0, -6});
    bool completed = false;
    roll.OnAnimationComplete.Add([&completed] { completed = true; });
    roll.Use(engine::Vector3(-4, 0, 4));
    // Stops in the middle of the roll, the time when the character controller is off and the
    // effect is on; the 3 s further down see it through to the landing.
    world.Step(1.0);
    EXPECT_TRUE(roll.IsRolling());
    EXPECT_FALSE(dova->CharacterController->enabled());
    EXPECT_TRUE(roll._rollFx->activeSelf());
    world.Step(3);
    EXPECT_EQ(first.hits, 1);
    EXPECT_EQ(last.hits, 1);
    EXPECT_FLOAT_EQ(roll.SkillUsageData.DamageGiven, 2 * roll.Damage);
    EXPECT_FALSE(roll.IsRolling());
    EXPECT_TRUE(completed);
    EXPECT_FALSE(roll._rollFx->activeSelf());
    EXPECT_TRUE(dova->CharacterController->enabled());
    const engine::Vector3 end = dova->transform().position();
    // The roll ends near z = 4 and the last target stands at 3.8, so the player would land inside
    // it. It is moved sideways to x = -2.5 while z stays near the end of the path.
    EXPECT_NEAR(end.x, -4 + 1.5f, 0.05) << "moved 1.5 off the enemy it ended on";
    EXPECT_NEAR(end.z, 3.95f, 0.1);
}

TEST_F(TutorialDovaDariTest, TheStaticShockStrikesItsBoxUnlessAWallStandsInFront) {
    auto& shock = Skill<TutorialDovadariStaticShock>(1);
    // The positions in the table are worked out from these two values, so the test stops here if
    // the content changes them.
    ASSERT_FLOAT_EQ(shock.Range, 4);
    ASSERT_FLOAT_EQ(shock.Radius, 1);
    struct Case {
        const char* name;
        engine::Vector3 target;
        int colliders;
        bool wall;  // across the way, 3.5 ahead
        int hits;
    };
    // From z = -6 a range of 4 reaches z = -2, so the target at -2.5 is inside; the one at x =
    // -1.5 is 2.5 to the side and outside. In the last row the target stands in front of the wall
    // and is still spared: a wall within reach cancels the whole strike, not just the part behind
    // it.
    const Case cases[] = {
        {"ahead", {-4, 0, -4}, 1, false, 1},
        {"at the box's far end", {-4, 0, -2.5f}, 1, false, 1},
        {"beside the box", {-1.5f, 0, -4}, 1, false, 0},
        {"two colliders, hit once", {-4, 0, -4}, 2, false, 1},
        {"before a wall", {-4, 0, -5}, 1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place({-4, 0, -6});
        auto& target = AddTarget(c.target, c.colliders);
        engine::GameObject* wall =
            c.wall ? &AddWall({-4, 1, -2.5f}, {4, 2, 0.5f}).gameObject() : nullptr;
        // Called directly instead of through Use(), so the hits can be read without stepping time.
        shock.CreateDamage();
        EXPECT_EQ(target.hits, c.hits);
        // No frame passes between the rows, so the objects are destroyed at once to leave each row
        // with only its own target and wall.
        engine::DestroyImmediate(&target.gameObject());
        if (wall)
            engine::DestroyImmediate(wall);
    }
}

}  // namespace
}  // namespace Glimmets::PvP::Tutorial
