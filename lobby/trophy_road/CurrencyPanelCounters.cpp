/*
 * Reaches the lobby's currency panel through the user data's currency service, giving null as soon
 * as one link is absent.
 */
#include "lobby/trophy_road/CurrencyPanelCounters.h"

#include "foundation/services/FindService.h"
#include "online/user/UserDataService.h"

namespace Glimmets::PvPBase::TrophyRoad {

Currency::CurrencyPanelController* LobbyCurrencyPanel() {
    auto* userData = FindService<UserDataService>();
    if (!userData || !userData->CurrencyService)
        return nullptr;
    // The cast also gives null for a registered panel of another type.
    return dynamic_cast<Currency::CurrencyPanelController*>(
        userData->CurrencyService->CurrencyPanelController.Get());
}

}  // namespace Glimmets::PvPBase::TrophyRoad
