#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets::PvP::UI {

// The announcement of a new treasure carrier: its creature's sprite and name, and whether it
// found the treasure or stole it (once any case has broken before this announcement).
class TreasureHuntModeTargetIndicator : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _characterImageImage;
    engine::Ref<engine::TextLabel> _characterNameText;
    engine::Ref<engine::TextLabel> _starCountText;  // editor data; no code writes it
    engine::Ref<engine::TextLabel> _infoText;
    // Set by the HUD after it has handled each case break; never cleared.
    bool TreasureCaseIsBreak = false;

    void SetTargetIndicator(const std::string& sprite, const std::string& characterName);
    void OnDisable() override;
};

}  // namespace Glimmets::PvP::UI
