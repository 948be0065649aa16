#pragma once

#include "engine/Behaviour.h"

namespace Glimmets {

// Base of the lobby canvases: a canvas opens and closes by switching its own scene object.
class BaseMainCanvas : public engine::Behaviour {
public:
    virtual void Enable() { gameObject().SetActive(true); }
    virtual void Disable() { gameObject().SetActive(false); }
};

}  // namespace Glimmets
