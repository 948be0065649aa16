#pragma once

#include "tutorial/characters/TutorialCharacterCombatController.h"

namespace Glimmets::PvP::Tutorial {

// The tutorial player's combat: each hit it deals shakes the camera and taps the device; each
// hit it takes shakes the creature and taps the device.
class TutorialPlayerCombatController : public TutorialCharacterCombatController {
public:
    void GiveDamage(TutorialSkill& skill,
                    const std::vector<ITutorialDamageable*>& targets) override;
    void TakeDamageAnimations() override;
};

}  // namespace Glimmets::PvP::Tutorial
