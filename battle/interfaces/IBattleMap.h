#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Transform;
}

namespace Glimmets::PvP {

// What the mode rules need of the current map: its spawn points per team and the death zone's
// shrink. Main thread only.
class IBattleMap : public engine::Behaviour {
public:
    // Spawn point index of the team's list (list team - 1 for teams 1 and 2, list 0 for team 0);
    // null when the list has no such point.
    virtual engine::Transform* GetIndexedSpawnPoint(int team, int index) const = 0;
    // The death zone's shrinking animation on and off; nothing on a map without one.
    virtual void StartDeathZone() = 0;
    virtual void StopDeathZone() = 0;
};

}  // namespace Glimmets::PvP
