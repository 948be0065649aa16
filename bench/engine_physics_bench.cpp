// Cost of the collision layer: one fixed step of a busy arena, and the transform check that
// runs before every query.
#include <benchmark/benchmark.h>

#include <vector>

#include "content/physics/LayerRegistry.h"
#include "engine/Behaviour.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestWorld.h"

namespace {

using engine::Vector3;

// Times the collision layer on one shared scene, built afresh in a new world for each benchmark.
// One benchmark runs whole fixed steps, in which walkers move through their controllers and
// projectiles query for overlaps. The others never advance a frame inside the loop, so the
// behaviours stand still and the cost is that of the transform check, an overlap or a raycast
// alone.
constexpr float kStep = 0.02f;
constexpr float kHalfArena = 20.0f;

// Walks back and forth across the arena, bumping into walls.
class Walker : public engine::Behaviour {
public:
    explicit Walker(Vector3 velocity) : velocity_(velocity) {}
    // The controller must be added before this component, as Arena does.
    void Awake() override { controller_ = GetComponent<engine::CharacterController>(); }
    void FixedUpdate() override {
        // Uses the constant step, so the worlds here are created with the same kStep.
        controller_->Move(velocity_ * kStep);
        // Reverses an axis two units before the edge; each axis is handled on its own.
        if (std::abs(transform().position().x) > kHalfArena - 2)
            velocity_.x = -velocity_.x;
        if (std::abs(transform().position().z) > kHalfArena - 2)
            velocity_.z = -velocity_.z;
    }

private:
    Vector3 velocity_;
    engine::CharacterController* controller_ = nullptr;
};

// Flies in a straight line, wrapping round the arena, testing for hits every step.
class Projectile : public engine::Behaviour {
public:
    Projectile(Vector3 velocity, int mask) : velocity_(velocity), mask_(mask) {}
    void FixedUpdate() override {
        Vector3 p = transform().position() + velocity_ * kStep;
        // Moves the coordinate to the opposite edge by changing its sign, for example 20.1 to
        // -20.1.
        if (std::abs(p.x) > kHalfArena)
            p.x = -p.x;
        if (std::abs(p.z) > kHalfArena)
            p.z = -p.z;
        transform().SetPosition(p);
        auto hits = engine::Physics::OverlapSphere(p, 0.3f, mask_);
        benchmark::DoNotOptimize(hits.data());
    }

private:
    Vector3 velocity_;
    int mask_;
};

// 100 walls on a grid, 10 characters, 50 projectiles and the death zone's safe area.
struct Arena {
    // Only fills the given world and keeps nothing, so the world owns the scene and the object can
    // be left unused.
    explicit Arena(engine::testing::TestWorld& world) {
        using engine::LayerMask;
        Glimmets::Content::RegisterLayers();
        const int wallLayer = LayerMask::NameToLayer("Wall");
        for (int i = 0; i < 100; ++i) {
            auto& wall = world.Create("wall");
            wall.SetLayer(wallLayer);
            // The index splits into column and row: wall 25 is at x = 2 and z = -10, with its foot
            // at height 0.
            wall.transform().SetPosition({-18 + (i % 10) * 4.0f, 1, -18 + (i / 10) * 4.0f});
            wall.AddComponent<engine::BoxCollider>().SetSize({1, 2, 1});
        }
        for (int i = 0; i < 10; ++i) {
            auto& character = world.Create("character");
            character.SetLayer(LayerMask::NameToLayer("Enemy"));
            character.transform().SetPosition({-16 + i * 4.0f, 0, 0});
            auto& controller = character.AddComponent<engine::CharacterController>();
            controller.SetCenter({0, 1, 0});
            // From (2, 1.5) for the first walker to (2.9, -0.3) for the last.
            character.AddComponent<Walker>(Vector3(2.0f + 0.1f * i, 0, 1.5f - 0.2f * i));
        }
        const int targets = LayerMask::GetMask({"Enemy", "Wall", "Breakable"});
        for (int i = 0; i < 50; ++i) {
            auto& projectile = world.Create("projectile");
            projectile.transform().SetPosition(
                {-19 + (i % 10) * 3.7f, 0.5f, -19 + (i / 10) * 7.3f});
            // These projectiles carry no collider, so they cost one query each per step and cannot
            // be hit. The fastest in x covers 6 * 0.02 = 0.12 units a step, and past i = 24 the x
            // direction is reversed.
            projectile.AddComponent<Projectile>(Vector3(6 - 0.25f * i, 0, 3 + 0.1f * i), targets);
        }
        auto& zone = world.Create("safe zone");
        zone.SetLayer(LayerMask::NameToLayer("SafeZone"));
        // Large enough to hold the whole wall grid: its farthest centre, (18, 18), is about 25.5
        // from the origin.
        zone.AddComponent<engine::SphereCollider>().SetRadius(28);
        zone.GetComponent<engine::SphereCollider>()->SetIsTrigger(true);
        // Without this the zone would form a pair with each of the 100 walls it overlaps.
        engine::Physics::IgnoreLayerCollision(LayerMask::NameToLayer("SafeZone"), wallLayer);
        // Lets the new objects start and settle before the timing.
        world.Frames(5);
    }
};

void BM_FixedStepBusyArena(benchmark::State& state) {
    engine::testing::TestWorld world(kStep);
    Arena arena(world);
    for (auto _ : state)
        world.Frame();  // exactly one fixed step per frame
}
BENCHMARK(BM_FixedStepBusyArena)->Unit(benchmark::kMicrosecond);

// The check before a query when nothing moved (161 colliders compared with their last sync).
void BM_TransformCheckNothingMoved(benchmark::State& state) {
    engine::testing::TestWorld world(kStep);
    Arena arena(world);
    // No frame runs here, so nothing moves between two checks.
    for (auto _ : state)
        engine::Physics::SyncTransforms();
}
BENCHMARK(BM_TransformCheckNothingMoved);

// A query right after one collider moved: the check, one re-sync and the overlap itself.
void BM_OverlapAfterOneMove(benchmark::State& state) {
    engine::testing::TestWorld world(kStep);
    Arena arena(world);
    // Added after the arena has settled, as the single object that changes during the loop.
    auto& mover = world.Create("mover");
    mover.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
    float x = 0;
    for (auto _ : state) {
        // Climbs by 0.01 and returns to 0 once past 10. The value changes on each pass, so there
        // is a moved collider to sync each time.
        x = x > 10 ? 0 : x + 0.01f;
        mover.transform().SetPosition({x, 0.5f, 1});
        // The point lies inside the wall centred at (-2, -2), so the query has a hit to report.
        // The mover, at z = 1 and x of 0 or more, stays out of reach.
        auto hits = engine::Physics::OverlapSphere({-2, 0.5f, -2}, 0.3f);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_OverlapAfterOneMove);

void BM_RaycastAcrossArena(benchmark::State& state) {
    engine::testing::TestWorld world(kStep);
    Arena arena(world);
    for (auto _ : state) {
        // Starts between two wall rows and drifts by 0.1 in z for each unit of x. At x = 5.5 it
        // has z = -14.45 and meets the wall centred at (6, -14), so the ray passes most of the row
        // before it hits.
        auto hit = engine::Physics::Raycast({-20, 1, -17}, {1, 0, 0.1f}, engine::Physics::Infinity,
                                            engine::LayerMask::GetMask({"Wall"}));
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_RaycastAcrossArena);

}  // namespace
