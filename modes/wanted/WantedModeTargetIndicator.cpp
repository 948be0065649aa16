/*
 * Fills one target announcement by handing the sprite name, the character name and the reward,
 * converted to decimal text, to HudWidgets for the three referenced widgets.
 */
#include "modes/wanted/WantedModeTargetIndicator.h"

#include "modes/framework/HudWidgets.h"

namespace Glimmets::PvP::UI {

void WantedModeTargetIndicator::SetTargetIndicator(const std::string& sprite,
                                                   const std::string& characterName,
                                                   int rewardCount) {
    HudWidgets::SetSprite(_characterImageImage, sprite);
    HudWidgets::SetText(_characterNameText, characterName);
    HudWidgets::SetText(_starCountText, std::to_string(rewardCount));
}

}  // namespace Glimmets::PvP::UI
