#pragma once

#include "modes/framework/PortraitRow.h"

namespace Glimmets::PvP::UI {

// One row of Team's portraits.
class TeamGlimmetInterfaceElement : public PortraitRow {};

}  // namespace Glimmets::PvP::UI
