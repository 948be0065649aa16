/*
 * Writes the countdown as whole seconds; lround takes halves away from zero, so 2.5 shows "3".
 */
#include "hud/widgets/PlayerDeadPanel.h"

#include <cmath>
#include <string>

namespace Glimmets::Hud {

void PlayerDeadPanel::SetReviveTimerText(float seconds) {
    if (ReviveTimerText)
        ReviveTimerText->SetText(std::to_string(std::lround(seconds)));
}

}  // namespace Glimmets::Hud
