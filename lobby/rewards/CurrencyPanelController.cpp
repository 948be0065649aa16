/*
 * Connects the coin and DNA counters to the session: enabling the panel registers it with the
 * currency service and initialises both counters, and AnimateAllToUserData makes them count to
 * their stored balances.
 */
#include "lobby/rewards/CurrencyPanelController.h"

#include "foundation/services/FindService.h"
#include "online/user/UserDataService.h"

namespace Glimmets::Currency {

void CurrencyPanelController::OnEnable() {
    _userDataService = FindService<UserDataService>();
    if (_userDataService && _userDataService->CurrencyService)
        _userDataService->CurrencyService->SetCurrencyPanel(this);
    if (CoinController)
        CoinController->Init();
    // Shows the stored balance at once, without a count-up.
    if (DnaController)
        DnaController->Init();
}

void CurrencyPanelController::AnimateAllToUserData() {
    if (CoinController)
        CoinController->AnimateToUserData();
    if (DnaController)
        DnaController->AnimateToUserData();
}

}  // namespace Glimmets::Currency
