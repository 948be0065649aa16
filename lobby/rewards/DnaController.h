#pragma once

#include "lobby/rewards/CurrencyControllerBase.h"
#include "online/protocol/UserRecords.h"

namespace Glimmets::Currency {

// The counter of the profile's DNA balance.
class DnaController : public CurrencyControllerBase {
protected:
    int* Balance(UserBalance& balance) const override { return &balance.Dna; }
};

}  // namespace Glimmets::Currency
