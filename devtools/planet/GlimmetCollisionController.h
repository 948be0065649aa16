#pragma once

#include "engine/Behaviour.h"

namespace Glimmets {

// On the prototype creature: tells the map objects it walks into and out of.
class GlimmetCollisionController : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace Glimmets
