#pragma once

#include <optional>
#include <vector>

#include "battle/arena/SpawnPosList.h"
#include "battle/interfaces/IBattleMap.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/MathTypes.h"
#include "online/protocol/GameModeType.h"

namespace Glimmets::PvP {

namespace Collectable {
class CollectableSpawnPoint;
}
class DeathZoneAnimationController;
class MapObject;

// The map of a mode's map scene: the arena's size (centred on the world origin), its spawn
// points per team list, its pick-up spawn points, its breakable objects and its death zone. It
// registers itself as the battle's current map when it wakes and clears that when it goes, and
// its spawn reservations die with it. Every field is set by the map scene. Main thread only.
class MapBase : public IBattleMap {
public:
    // Seconds a randomly picked spawn point is withheld from further picks.
    static constexpr float kSpawnReservation = 5;

    GameModeType TargetGameModeType = GameModeType::Duel;
    // The safe circle: its local x scale is the diameter; centred on the world origin.
    engine::Ref<engine::Transform> DeathZoneCollider;
    // Playable extent: x along the world x axis, y along the world z axis.
    engine::Vector2 MapSize{0.0f};
    // The whole death-zone object; deactivating it removes the zone.
    engine::Ref<engine::GameObject> DeathZone;
    engine::Ref<PvP::DeathZoneAnimationController> DeathZoneAnimationController;
    // A character of team t uses list t - 1, or list 0 for team 0.
    std::vector<SpawnPosList> SpawnablePoints;
    std::vector<engine::Ref<Collectable::CollectableSpawnPoint>> CollectableSpawnPosList;
    std::vector<engine::Ref<MapObject>> BreakableMapObjectList;

    void Awake() override;
    void OnDestroy() override;
    // The mode's own settings, once the characters are placed.
    virtual void SetSpecialSettings() = 0;

    // Entry index of the team's list; null (logged) when the team or the index has none.
    engine::Transform* GetIndexedSpawnPoint(int team, int index) const override;
    // A random point of the team's list, withheld from further picks for 5 s unless it is the
    // list's last one; null (logged) when the team has no points.
    engine::Transform* GetRandomSpawnPoint(int team);
    // The death zone's shrink on and off, through its animation controller.
    void StartDeathZone() override;
    void StopDeathZone() override;
    // Radius of the safe circle; none without a death-zone collider.
    std::optional<float> DeathZoneRadius() const;

private:
    // The team's list index; -1 (logged) when the team has no list.
    int TeamListIndex(int team) const;
};

}  // namespace Glimmets::PvP
