#include "battle/arena/MapBase.h"

#include <string>

#include "battle/arena/DeathZoneAnimationController.h"
#include "battle/characters/BattleTimers.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "online/data/PvpPersistentSceneData.h"

namespace Glimmets::PvP {

void MapBase::Awake() {
    PvpPersistentSceneData::CurrentMap = this;
}

void MapBase::OnDestroy() {
    if (PvpPersistentSceneData::CurrentMap == this)
        PvpPersistentSceneData::CurrentMap = nullptr;
}

int MapBase::TeamListIndex(int team) const {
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
    auto& points = SpawnablePoints[list].PosList;
    const int count = static_cast<int>(points.size());
    if (count == 0) {
        engine::Log::Error("No spawn points for team " + std::to_string(team));
        return nullptr;
    }
    const int picked = engine::Random::Range(0, count);
    const SpawnPoint point = points[picked];
    if (count < 2)
        return point.Point.Get();
    points.erase(points.begin() + picked);
    BattleTimers::After(*this, kSpawnReservation,
                        [this, list, point] { SpawnablePoints[list].PosList.push_back(point); });
    return point.Point.Get();
}

void MapBase::StartDeathZone() {
    if (DeathZoneAnimationController)
        DeathZoneAnimationController->StartDeathZone();
}

void MapBase::StopDeathZone() {
    if (DeathZoneAnimationController)
        DeathZoneAnimationController->StopDeathZone();
}

std::optional<float> MapBase::DeathZoneRadius() const {
    if (!DeathZoneCollider)
        return std::nullopt;
    return DeathZoneCollider->localScale().x / 2;
}

}  // namespace Glimmets::PvP
