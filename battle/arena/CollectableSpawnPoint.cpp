/*
 * Keeps the taken flag of a spawn point: reading the position sets it, and a timer clears it.
 */
#include "battle/arena/CollectableSpawnPoint.h"

#include "battle/characters/BattleTimers.h"

namespace Glimmets::PvP::Collectable {

engine::Vector3 CollectableSpawnPoint::GetPosition() {
    _isAvailable = false;
    return transform().position();
}

void CollectableSpawnPoint::ReloadSpawnPoint(float seconds) {
    // An earlier timer left running would free the point too soon.
    _reload.Kill();
    _reload = BattleTimers::After(*this, seconds, [this] { _isAvailable = true; });
}

}  // namespace Glimmets::PvP::Collectable
