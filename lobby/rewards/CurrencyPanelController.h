#pragma once

#include "engine/Ref.h"
#include "lobby/rewards/CoinController.h"
#include "lobby/rewards/DnaController.h"
#include "online/currency/CurrencyPanel.h"

namespace Glimmets {
class UserDataService;
}

namespace Glimmets::Currency {

// The lobby's coin and DNA counters. On enable it registers itself with the session's currency
// service, which holds it weakly, and reads both balances.
class CurrencyPanelController : public CurrencyPanel {
public:
    engine::Ref<Currency::CoinController> CoinController;
    engine::Ref<Currency::DnaController> DnaController;

    void OnEnable() override;
    void AnimateAllToUserData() override;

private:
    engine::Ref<UserDataService> _userDataService;
};

}  // namespace Glimmets::Currency
