// Cost of the attack effects' per-frame hit tests: one frame of 50 flying shots in an arena of
// 100 walls and 10 characters. A shot that ends (wall, character or range) completes at once and
// is thrown again, so about 50 are in flight at any time ("flying" counts them).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/TestWorld.h"
#include "skills/kits/ZovezoDuve/ZovezoDuveAutoAttackParticle.h"

namespace {

using engine::Vector3;
using Glimmets::PvP::BaseAttackParticle;

// Layers are plain numbers here, and the shots' masks need them as bits: 1 << 5 gives 32 for the
// characters and 1 << 2 gives 4 for the walls. An object on neither layer matches neither mask.
constexpr int kWallLayer = 2;
constexpr int kEnemyLayer = 5;

// Keeps bare pointers to shots that belong to the world's objects, so the world has to be declared
// first and outlive the arena.
struct Arena {
    explicit Arena(engine::testing::TestWorld& world) {
        for (int i = 0; i < 100; ++i) {
            auto& wall = world.Create("wall");
            wall.SetLayer(kWallLayer);
            // Ten columns and ten rows, 4 apart, from -18 to 18. Integer division picks the row:
            // wall 37 is column 7, row 3, at x = 10, z = -6.
            wall.transform().SetPosition({-18 + (i % 10) * 4.0f, 1, -18 + (i / 10) * 4.0f});
            wall.AddComponent<engine::BoxCollider>().SetSize({1, 2, 1});
        }
        std::vector<Glimmets::PvP::PvPCharacterCombatController*> characters;
        for (int i = 0; i < 10; ++i) {
            auto& character = world.Create("character");
            character.SetLayer(kEnemyLayer);
            // The characters share z = 2 with a row of walls but stand halfway between them in x,
            // at -16, -12 and so on, so their spheres of radius 0.6 do not touch the boxes.
            character.transform().SetPosition({-16 + i * 4.0f, 0.5f, 2});
            character.AddComponent<engine::SphereCollider>().SetRadius(0.6f);
            characters.push_back(
                &character.AddComponent<Glimmets::PvP::PvPCharacterCombatController>());
        }
        auto stats = std::make_shared<Glimmets::PvP::SkillStatsInfo>();
        stats->AttackRange = 8;
        stats->AttackSpeed = 10;
        stats->EnemyLayerMask = 1 << kEnemyLayer;
        stats->SkillBreakerLayerMask = 1 << kWallLayer;
        for (int i = 0; i < 50; ++i) {
            auto& object = world.Create("shot");
            for (const char* name : {"begin", "projectile", "end", "hit"})
                world.Create(name, &object).AddComponent<engine::ParticleSystem>().playOnAwake =
                    false;
            auto& shot = object.AddComponent<Glimmets::PvP::ZovezoDuveAutoAttackParticle>();
            shot.EffectDuration = 0;
            // Five shots share each character, and all 50 share one stats object, so a change to
            // the stats reaches every shot.
            shot.Init(*characters[i % 10], stats);
            // Shot 23 starts in column 3, row 2, at x = -7.9, z = -4.4. The offset to its target
            // turns with i, from (6, 3) in x and z for shot 0 to (-6.25, 7.9) for shot 49, so the
            // paths cross the arena in different directions.
            const Vector3 from(-19 + (i % 10) * 3.7f, 0.5f, -19 + (i / 10) * 7.3f);
            const Vector3 to = from + Vector3(6 - 0.25f * i, 0, 3 + 0.1f * i);
            // Added before the first throw, so that even a first flight that ends early is
            // followed by another. The two points are captured by value because the loop's locals
            // are gone by the time the event fires.
            shot.OnUsageCompleteEvent.Add([from, to](BaseAttackParticle& effect) {
                effect.transform().SetPosition(from);
                effect.ThrowParticle(to);
            });
            shot.transform().SetPosition(from);
            shot.ThrowParticle(to);
            shots.push_back(&shot);
        }
        // Keeps the components' first frames and the first throws out of the measured loop.
        world.Frames(30);
    }

    int Flying() const {
        int flying = 0;
        for (auto* shot : shots)
            flying += shot->IsFlying() ? 1 : 0;
        return flying;
    }

    std::vector<BaseAttackParticle*> shots;
};

void BM_FlyingEffectsFrame(benchmark::State& state) {
    engine::testing::TestWorld world;
    Arena arena(world);
    double flying = 0;
    for (auto _ : state) {
        world.Frame();
        // Counted after the frame has run and inside the timed loop, so this short walk over 50
        // pointers is part of the measured time. Dividing the sum by the iterations gives the
        // mean: 50, 49 and 48 report 49.
        flying += arena.Flying();
    }
    state.counters["flying"] = flying / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FlyingEffectsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
