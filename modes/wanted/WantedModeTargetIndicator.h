#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets::PvP::UI {

// The announcement of one Wanted target: its creature's target sprite, name and reward.
class WantedModeTargetIndicator : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _characterImageImage;
    engine::Ref<engine::TextLabel> _characterNameText;
    engine::Ref<engine::TextLabel> _starCountText;

    void SetTargetIndicator(const std::string& sprite, const std::string& characterName,
                            int rewardCount);
};

}  // namespace Glimmets::PvP::UI
