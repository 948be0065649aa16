#pragma once

#include "engine/Behaviour.h"

namespace Glimmets::Currency {

// What the lobby's currency panel offers the screens that changed the balances.
class CurrencyPanel : public engine::Behaviour {
public:
    // Counts every counter of the panel to the stored profile's balances.
    virtual void AnimateAllToUserData() = 0;
};

}  // namespace Glimmets::Currency
