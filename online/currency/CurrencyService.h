#pragma once

#include "engine/Behaviour.h"

namespace Glimmets::Currency {

// The holder through which the lobby finds its currency panel; the user-data service carries it
// so that it lives in the start-up scene. The lobby registers its panel here.
class CurrencyService : public engine::Behaviour {};

}  // namespace Glimmets::Currency
