/*
 * Splits a time into whole minutes and the whole seconds left over, and writes them to a label.
 */
#include "modes/framework/TimerText.h"

#include <cmath>
#include <cstdio>

#include "modes/framework/HudWidgets.h"

namespace Glimmets::PvP::UI {

std::string TimerText::Format(float time) {
    // Both parts round down, so 59.9 s reads "00:59" and 60 s "01:00".
    int minutes = static_cast<int>(std::floor(time / 60));
    int seconds = static_cast<int>(std::floor(std::fmod(time, 60.0f)));
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    return text;
}

void TimerText::SetText(float time) {
    HudWidgets::SetText(_timerText, Format(time));
}

}  // namespace Glimmets::PvP::UI
