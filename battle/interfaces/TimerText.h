#pragma once

#include "engine/Behaviour.h"

namespace Glimmets::PvP {

// A label that shows a time left as minutes and seconds, "{0:00}:{1:00}". Main thread only.
class TimerText : public engine::Behaviour {
public:
    virtual void SetText(float time) = 0;
};

}  // namespace Glimmets::PvP
