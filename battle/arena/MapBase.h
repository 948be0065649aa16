#pragma once

#include <vector>

#include "battle/arena/SpawnPosList.h"
#include "battle/interfaces/IBattleMap.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/MathTypes.h"

namespace Glimmets::PvP {

// The map of a mode's map scene: the arena's size (centred on the world origin), its spawn
// points per team list and its death zone. It registers itself as the battle's current map when
// it wakes and clears that when it goes. Main thread only.
class MapBase : public IBattleMap {
public:
    // Playable extent: x along the world x axis, y along the world z axis.
    engine::Vector2 MapSize{0.0f};
    // The whole death-zone object; deactivating it removes the zone.
    engine::Ref<engine::GameObject> DeathZone;
    // A character of team t uses list t - 1, or list 0 for team 0.
    std::vector<SpawnPosList> SpawnablePoints;

    void Awake() override;
    void OnDestroy() override;
    // The mode's own settings, once the characters are placed.
    virtual void SetSpecialSettings() = 0;

    // Entry index of the team's list; null (logged) when the team or the index has none.
    engine::Transform* GetIndexedSpawnPoint(int team, int index) const override;
    // A random point of the team's list; null (logged) when the team has no points.
    engine::Transform* GetRandomSpawnPoint(int team);
    // This map's death zone does not shrink.
    void StartDeathZone() override {}
    void StopDeathZone() override {}

private:
    // The team's list index; -1 (logged) when the team has no list.
    int TeamListIndex(int team) const;
};

}  // namespace Glimmets::PvP
