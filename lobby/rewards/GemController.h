#pragma once

#include "lobby/rewards/CurrencyControllerBase.h"
#include "online/protocol/UserRecords.h"

namespace Glimmets::Currency {

// The counter of the profile's gem balance (no panel shows it).
class GemController : public CurrencyControllerBase {
protected:
    int* Balance(UserBalance& balance) const override { return &balance.Gem; }
};

}  // namespace Glimmets::Currency
