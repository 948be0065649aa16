#pragma once

#include <vector>

#include "battle/interfaces/VariableJoystick.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Glimmets::PvP::Tutorial {

class TutorialTargetingJoystick;

// The tutorial HUD: the movement stick and the tutorial's skill joysticks.
class TutorialUIController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> MainCanvas;
    engine::Ref<engine::GameObject> InterfaceCanvas;
    engine::Ref<PvP::VariableJoystick> VariableJoystick;
    std::vector<engine::Ref<TutorialTargetingJoystick>> SkillJoysticks;
    engine::Ref<TutorialTargetingJoystick> AutoAttackJoystick;

    // Every skill joystick deactivated, new movement presses ignored (its input stays).
    void LockAllButtons();
    void UnlockAllButtons();
};

}  // namespace Glimmets::PvP::Tutorial
