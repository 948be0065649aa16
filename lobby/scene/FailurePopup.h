#pragma once

#include <string>

namespace Glimmets {

// Tells the player that a request failed through the general failed popup.
void ShowGeneralFailedPopup(const std::string& info);

}  // namespace Glimmets
