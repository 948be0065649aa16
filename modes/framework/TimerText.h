#pragma once

#include <string>

#include "battle/interfaces/TimerText.h"
#include "engine/Ref.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets::PvP::UI {

// The round time as minutes and seconds on a label: 125 s reads "02:05", 7.9 s "00:07".
class TimerText : public PvP::TimerText {
public:
    engine::Ref<engine::TextLabel> _timerText;

    void SetText(float time) override;
    // The text SetText shows.
    static std::string Format(float time);
};

}  // namespace Glimmets::PvP::UI
