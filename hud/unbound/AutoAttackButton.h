#pragma once

#include "battle/interfaces/Skill.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

namespace Glimmets::PvP {

// A plain button that fires the basic attack without aiming; no scene binds it.
class AutoAttackButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> _button;
    engine::Ref<Skill> _autoAttack;  // the basic attack

    void Init(Skill& autoAttack);
    void EnableButton();
    void DisableButton();
    // The skill's automatic use, unless it is cooling down.
    void OnClick();
    void OnDestroy() override;

private:
    engine::ListenerToken _clickToken = 0;
};

}  // namespace Glimmets::PvP
