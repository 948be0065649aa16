#pragma once

#include "lobby/rewards/CurrencyPanelController.h"

namespace Glimmets::PvPBase::TrophyRoad {

// The lobby's currency panel, when one is registered with the session.
Currency::CurrencyPanelController* LobbyCurrencyPanel();

}  // namespace Glimmets::PvPBase::TrophyRoad
