/*
 * Checks small developer behaviours one at a time: movement keys, list cycling, bullets, missile
 * hits, view framing, a card carousel and an automatic shooter. Most tests build objects, set
 * public fields before the first frame, then run frames or call the behaviour directly and read
 * back positions, counters or text. The fixture gives each test its own world, and the key test
 * builds another one per case so that held keys do not carry over.
 */
#include <gtest/gtest.h>

#include "devtools/behaviours/CanvasBackground.h"
#include "devtools/behaviours/ChangeActiveObject.h"
#include "devtools/behaviours/FakeBullet.h"
#include "devtools/behaviours/FakeRoster.h"
#include "devtools/behaviours/MoveTestEditor.h"
#include "devtools/behaviours/ParticleShooter.h"
#include "devtools/behaviours/TestController.h"
#include "devtools/behaviours/bulletHitTest.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets::PvP::Test {
namespace {

using engine::KeyCode;

// A main camera looking along +z, so screen right is +x.
void AddMainCamera(engine::testing::TestWorld& world) {
    auto& camera = world.Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
}

// Queues key-down events with no key-up after them, so the keys stay held through the frames that
// follow.
void Hold(engine::testing::TestWorld& world, std::initializer_list<KeyCode> keys) {
    for (KeyCode key : keys) {
        engine::InputEvent down;
        down.kind = engine::InputEvent::Kind::KeyDown;
        down.key = key;
        world.engine().Module<engine::InputSystem>().Queue(down);
    }
}

class BehavioursTest : public ::testing::Test {
protected:
    engine::testing::TestWorld world;
};

TEST_F(BehavioursTest, HeldKeyPairsMoveByEachTestsPriority) {
    struct Case {
        std::initializer_list<KeyCode> keys;
        bool editor;
        float x;
        float z;
    };
    // With both keys of a pair down, TestController lets W win over S and A over D, while
    // MoveTestEditor lets D win over A. The x and z values are the expected sign of the movement,
    // not a distance.
    const Case cases[] = {
        {{KeyCode::W, KeyCode::S}, false, 0, 1},
        {{KeyCode::A, KeyCode::D}, false, -1, 0},
        {{KeyCode::A, KeyCode::D}, true, 1, 0},
        {{KeyCode::S}, true, 0, -1},
    };
    for (const Case& test : cases) {
        engine::testing::TestWorld fresh;
        AddMainCamera(fresh);
        auto& mover = fresh.Create("Mover");
        if (test.editor) {
            auto& editor = mover.AddComponent<MoveTestEditor>();
            editor._characterController = &mover.AddComponent<engine::CharacterController>();
        } else {
            mover.AddComponent<TestController>().Speed = 3;
        }
        Hold(fresh, test.keys);
        fresh.Frames(10);
        const auto moved = mover.transform().position();
        // Reduces the movement to -1, 0 or 1 with a dead band of 0.01, so speed and frame time do
        // not affect the result: -0.3 becomes -1 and 0.005 becomes 0.
        EXPECT_EQ(moved.x > 0.01f ? 1 : moved.x < -0.01f ? -1 : 0, test.x) << test.editor;
        EXPECT_EQ(moved.z > 0.01f ? 1 : moved.z < -0.01f ? -1 : 0, test.z) << test.editor;
    }
}

TEST_F(BehavioursTest, ChangeActiveObjectCyclesThroughItsList) {
    auto& holder = world.Create("Holder").AddComponent<ChangeActiveObject>();
    std::vector<engine::GameObject*> items;
    for (const char* name : {"a", "b", "c"}) {
        items.push_back(&world.Create(name));
        holder.objects.push_back(items.back());
    }
    std::vector<int> shown;
    for (int call = 0; call < 4; ++call) {
        holder.Next();
        // Every active item is appended, so a call that left two items active would spoil the
        // expected list. The fourth call wraps from index 2 back to 0.
        for (int i = 0; i < 3; ++i)
            if (items[i]->activeSelf())
                shown.push_back(i);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(BehavioursTest, ABulletWithNoLifeLeavesItsImpactOnTheFirstFrame) {
    int impacts = 0;
    auto& bullet = world.Create("Bullet").AddComponent<FakeBullet>();
    bullet.DestroyTime = 0;
    bullet.ImpactParticle = {"Impact", [&](engine::GameObject&) { ++impacts; }};
    // This reference turns false when the bullet is destroyed, which a plain pointer could not
    // show.
    const engine::Ref<FakeBullet> alive = &bullet;
    world.Frame();
    EXPECT_EQ(impacts, 1);
    EXPECT_FALSE(alive);
    world.Frames(2);
    EXPECT_EQ(impacts, 1);
}

TEST_F(BehavioursTest, OnlyMissilesHitTheTarget) {
    auto& target = world.Create("Target");
    auto& hit = target.AddComponent<bulletHitTest>();
    hit.HitParticle = &target.AddComponent<engine::ParticleSystem>();
    // Stopped first, so that a playing effect later can only come from a hit.
    hit.HitParticle->Stop();
    // The untagged object has to go first: the effect is not stopped between rounds, so a missile
    // hit would leave it playing for the next check.
    for (const char* tag : {"Untagged", "Missile"}) {
        auto& other = world.Create(tag);
        other.SetTag(tag);
        const engine::Ref<engine::GameObject> otherRef = &other;
        auto& collider = other.AddComponent<engine::BoxCollider>();
        // The callback is called directly, so the colliders need not overlap. The frame after it
        // lets the missile's destruction take effect.
        hit.OnTriggerEnter(collider);
        world.Frame();
        const bool missile = std::string(tag) == "Missile";
        EXPECT_EQ(!otherRef, missile) << tag;
        EXPECT_EQ(hit.HitParticle->isPlaying(), missile) << tag;
    }
}

TEST(CanvasBackgroundTest, PortraitScreensTrimTheViewTopAndBottom) {
    const auto landscape = CanvasBackground::ViewRect(16.0f / 9, 5);
    EXPECT_FLOAT_EQ(landscape.height, 1);
    // The expected rectangle runs from y = -0.5 to 1.5: twice the height of the full view, and
    // still centred on 0.5.
    const auto portrait = CanvasBackground::ViewRect(0.5f, 5);
    EXPECT_FLOAT_EQ(portrait.y, -0.5f);
    EXPECT_FLOAT_EQ(portrait.height, 2);
    EXPECT_FLOAT_EQ(portrait.width, 1);
}

TEST_F(BehavioursTest, TheRosterCarouselShowsItsCardsAndStopsAtTheEnds) {
    auto& object = world.Create("Roster");
    auto& roster = object.AddComponent<FakeRoster>();
    roster.GlimmetNames = {"a", "b", "c", "d", "e"};
    roster.GlimmetImages = {"A", "B", "C", "D", "E"};
    for (const auto& sprite : roster.GlimmetImages)
        engine::SpriteRegistry::current().Register(sprite);
    roster.GlimmetName = &world.Create("Name").AddComponent<engine::TextLabel>();
    roster.GlimmetPP = &world.Create("Picture").AddComponent<engine::Image>();
    roster.LevelText = &world.Create("Level").AddComponent<engine::TextLabel>();
    world.Frame();
    EXPECT_EQ(roster.GlimmetNo, 3);
    // MoveLeft raises the index and MoveRight lowers it. From 3 it reaches 4, the last of five
    // cards counted from zero, so a second MoveLeft must change nothing.
    roster.MoveLeft();
    EXPECT_EQ(roster.GlimmetNo, 4);
    EXPECT_EQ(roster.GlimmetName->text(), "e");
    EXPECT_EQ(roster.GlimmetPP->sprite(), "E");
    // Only the range of the level is checked, not its value. A label that does not start with a
    // number makes stoi throw, which also fails the test.
    const int level = std::stoi(roster.LevelText->text());
    EXPECT_TRUE(level >= 1 && level <= 9);
    roster.MoveLeft();
    EXPECT_EQ(roster.GlimmetNo, 4) << "no card past the end";
    roster.MoveRight();
    EXPECT_EQ(roster.GlimmetName->text(), "d");
}

TEST_F(BehavioursTest, TheAutoTurretShootsEveryOneToTwoSeconds) {
    auto& turret = world.Create("Turret");
    auto& shooter = turret.AddComponent<ParticleShooter>();
    shooter.AutoTurret = true;
    shooter.ShootProjectile = true;
    shooter.ShootPoint = &turret.transform();
    int shots = 0;
    shooter.ProjectileParticle = {"Shot", [&](engine::GameObject&) { ++shots; }};
    // Still under the shortest wait of one second, so no shot may have been fired.
    world.Step(0.8);
    EXPECT_EQ(shots, 0);
    // Five seconds have now passed in total: waits of two seconds give 2 shots, and waits of one
    // second give at most 5.
    world.Step(4.2);
    EXPECT_GE(shots, 2);
    EXPECT_LE(shots, 5);
}

}  // namespace
}  // namespace Glimmets::PvP::Test
