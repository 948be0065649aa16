#pragma once

#include "engine/Behaviour.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Tween.h"

namespace Glimmets::PvP::Collectable {

// A place of the map where the periodic spawns put pick-ups; taken while a pick-up lies there
// and for its despawn time. Its reload timer dies with it. Main thread only.
class CollectableSpawnPoint : public engine::Behaviour {
public:
    bool IsAvailable() const { return _isAvailable; }
    // Marks the point taken and returns its position.
    engine::Vector3 GetPosition();
    // The point is available again after seconds.
    void ReloadSpawnPoint(float seconds);

private:
    bool _isAvailable = true;
    engine::Tween _reload;
};

}  // namespace Glimmets::PvP::Collectable
