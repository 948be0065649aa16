// Cost of the navigation layer: building the full-size map's nav mesh and a frame of agents.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

#include "battle/arena/ArenaBuilder.h"
#include "battle/arena/ArenaLayout.h"
#include "content/paths/ContentFolder.h"
#include "content/physics/LayerRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/testing/TestWorld.h"

namespace {

using Glimmets::PvP::ArenaLayout;

// Times two navigation costs on the map file from the content folder: building the mesh from the
// map's source data, and stepping ten agents that keep getting new destinations. Both load the
// layout through one helper, which throws when loading fails, so neither runs on an empty map.
// Loading and world setup stay outside the timed loops.
ArenaLayout FullMap() {
    auto result = ArenaLayout::Load(Glimmets::Content::ContentFolder::Source() / "maps/arena.json");
    if (!result)
        throw std::runtime_error(result.error);
    return *result.layout;
}

void BM_BuildFullMapNavMesh(benchmark::State& state) {
    engine::testing::TestWorld world;
    const engine::NavMeshSource source = FullMap().map.NavigationSource();
    auto& navigation = world.engine().Module<engine::NavigationWorld>();
    // Only its address is used, as the same owner for each build.
    int owner = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(navigation.Build(source, &owner));
    state.counters["walls"] = static_cast<double>(source.obstacles.size());
}
BENCHMARK(BM_BuildFullMapNavMesh)->Unit(benchmark::kMillisecond);

// Ten agents crossing the full map between spawn points, with its breakables carved.
void BM_TenAgentsStep(benchmark::State& state) {
    engine::testing::TestWorld world;
    // Comes before the arena is built, since its objects may look up layers by name.
    Glimmets::Content::RegisterLayers();
    const ArenaLayout layout = FullMap();
    Glimmets::PvP::BuildArena(world.scene(), layout);
    // All teams' spawn points in one list. The agents take the first ten as starting places, so
    // the map must supply at least that many.
    std::vector<engine::Vector3> points;
    for (const auto& team : layout.spawnPoints)
        points.insert(points.end(), team.begin(), team.end());
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < 10; ++i) {
        auto& object = world.Create("agent");
        object.transform().SetPosition(points[i]);
        agents.push_back(&object.AddComponent<engine::NavMeshAgent>());
        agents.back()->SetStoppingDistance(0.5f);
    }
    auto& navigation = world.engine().Module<engine::NavigationWorld>();
    std::size_t next = 0;
    for (auto _ : state) {
        // The 0.6 limit lies just above the stopping distance of 0.5, so an agent that has stopped
        // counts as arrived. A pending path is ruled out before its distance is read. Steps of 7
        // spread the targets: with ten points the order would be 0, 7, 4, 1, 8.
        for (auto* agent : agents)
            if (!agent->pathPending() && agent->remainingDistance() <= 0.6f)
                agent->SetDestination(points[(next++ * 7) % points.size()]);
        // Steps navigation alone, so the rest of a frame is not in the figure.
        navigation.Update(1.0f / 60.0f);
    }
}
BENCHMARK(BM_TenAgentsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
