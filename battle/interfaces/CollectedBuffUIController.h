#pragma once

#include "engine/Behaviour.h"

namespace Glimmets {

// The badge over a character counting the pick-ups it collected; hidden while Count is 0.
class CollectedBuffUIController : public engine::Behaviour {
public:
    int Count = 0;

    // One more pick-up: Count grows by one and the badge is refreshed.
    virtual void IncreaseCount() = 0;
};

}  // namespace Glimmets
