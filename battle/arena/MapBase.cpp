/*
 * Makes the map reachable as the current one while it exists and finds spawn points for a team.
 * Both lookups first turn the team into a list index through TeamListIndex, and a team or index
 * out of range ends in a logged error and null.
 */
#include "battle/arena/MapBase.h"

#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "online/data/PvpPersistentSceneData.h"

namespace Glimmets::PvP {

void MapBase::Awake() {
    PvpPersistentSceneData::CurrentMap = this;
}

void MapBase::OnDestroy() {
    // A newer map may have registered already; the comparison keeps this one from clearing it.
    if (PvpPersistentSceneData::CurrentMap == this)
        PvpPersistentSceneData::CurrentMap = nullptr;
}

int MapBase::TeamListIndex(int team) const {
    // Teams 0 and 1 both use list 0, and team 2 uses list 1. A negative team also gets 0 here but
    // is turned away by the next test.
    const int index = team > 0 ? team - 1 : 0;
    if (team < 0 || index >= static_cast<int>(SpawnablePoints.size())) {
        engine::Log::Error("No spawn points for team " + std::to_string(team));
        return -1;
    }
    return index;
}

engine::Transform* MapBase::GetIndexedSpawnPoint(int team, int index) const {
    const int list = TeamListIndex(team);
    if (list < 0)
        return nullptr;
    const auto& points = SpawnablePoints[list].PosList;
    if (index < 0 || index >= static_cast<int>(points.size())) {
        engine::Log::Error("No spawn point " + std::to_string(index) + " for team " +
                           std::to_string(team));
        return nullptr;
    }
    return points[index].Point.Get();
}

engine::Transform* MapBase::GetRandomSpawnPoint(int team) {
    const int list = TeamListIndex(team);
    if (list < 0)
        return nullptr;
    const auto& points = SpawnablePoints[list].PosList;
    // An empty list has no index to draw, so it is caught before the random pick.
    if (points.empty()) {
        engine::Log::Error("No spawn points for team " + std::to_string(team));
        return nullptr;
    }
    return points[engine::Random::Range(0, static_cast<int>(points.size()))].Point.Get();
}

}  // namespace Glimmets::PvP
