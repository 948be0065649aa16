#pragma once

#include "modes/framework/CharacterElement.h"

namespace Glimmets::PvP::UI {

// Wanted's record of one character: its stars and, while it is a target, its reward.
class WantedModeInterfaceElement : public CharacterElement {
public:
    int StarCount = 0;
    bool IsTarget = false;
    int RewardStarCount = 1;     // what killing this character earns while it is a target
    bool HasDeadBefore = false;  // died since it became a target this round

    // Marks or clears the target: the indicators, the reward and the bots' wanted flag.
    void SetTarget(bool isTarget, int rewardStarCount);
    // The stars as the battle server counts them (a reconnection).
    void UpdateStarCount(int total) { StarCount = total; }
    // Stars earned: a target's reward for its killer, or a target's round survived.
    void OnKill(int reward) { StarCount += reward; }
};

}  // namespace Glimmets::PvP::UI
