#pragma once

#include "battle/interfaces/PlayerDeadPanel.h"
#include "engine/Ref.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets::Hud {

// The panel shown while the local player is dead, with the revive countdown.
class PlayerDeadPanel : public PvP::UI::PlayerDeadPanel {
public:
    engine::Ref<engine::TextLabel> ReviveTimerText;

    // The seconds rounded to whole ones ("3" for 2.6, "0" for 0.4).
    void SetReviveTimerText(float seconds) override;
};

}  // namespace Glimmets::Hud
