#pragma once

#include "engine/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace Glimmets::PvP {

// The map of a mode's map scene: the arena's size, centred on the world origin. It registers
// itself as the battle's current map when it wakes. Main thread only.
class MapBase : public engine::Behaviour {
public:
    // Playable extent: x along the world x axis, y along the world z axis.
    engine::Vector2 MapSize{0.0f};

    void Awake() override;
    // The mode's own settings, once the characters are placed.
    virtual void SetSpecialSettings() = 0;
};

}  // namespace Glimmets::PvP
