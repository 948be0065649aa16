#pragma once

#include <array>

#include "engine/Ref.h"
#include "tutorial/characters/TutorialCharacterSkillController.h"

namespace Glimmets::PvP::Tutorial {

class TutorialControllerService;
class TutorialSkill;

// The tutorial player's skills on the tutorial joysticks: skill 0 on the basic-attack joystick,
// skill i on SkillJoysticks[i - 1]; bound once, whatever form the creature takes later.
class TutorialPlayerSkillController : public TutorialCharacterSkillController {
public:
    bool CanUseSkill = false;  // the joysticks answer only while it is set

    void Init(const std::array<engine::Ref<TutorialSkill>, 3>& skills);
    void BindButtonsToSkills(const std::array<engine::Ref<TutorialSkill>, 3>& skills);

private:
    engine::Ref<TutorialControllerService> _tutorialControllerService;
};

}  // namespace Glimmets::PvP::Tutorial
