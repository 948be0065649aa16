#pragma once

#include "lobby/rewards/CurrencyControllerBase.h"
#include "online/protocol/UserRecords.h"

namespace Glimmets::Currency {

// The counter of the profile's coin balance.
class CoinController : public CurrencyControllerBase {
protected:
    int* Balance(UserBalance& balance) const override { return &balance.Coin; }
};

}  // namespace Glimmets::Currency
