#pragma once

namespace Glimmets {

// A planet-map object that reacts to a creature walking into and out of it.
class IPlanetAnimatable {
public:
    virtual ~IPlanetAnimatable() = default;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
};

}  // namespace Glimmets
