#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/math/MathTypes.h"

namespace Glimmets::PvP {

class Skill;

// The on-screen aim joystick of one skill. Its skill binds it (Init) and listens to the two
// stick-vector lists; the HUD locks it by setting IsDeactivated. Main thread only.
class TargetingJoystick : public engine::Behaviour {
public:
    engine::Ref<PvP::Skill> Skill;  // set through Init
    int SkillIndex = 0;             // set by the bound skill to its SkillType
    bool IsDeactivated = false;     // while set, new presses are ignored
    // The stick vector at the press and on every drag; the last one once at release.
    engine::ListenerList<engine::Vector2> OnValueChanged;
    engine::ListenerList<engine::Vector2> OnValueSet;

    // Remembers the skill and marks the joystick activated.
    virtual void Init(PvP::Skill& skill) = 0;
    virtual void SetSprite(const std::string& sprite) = 0;
    virtual void Activate() { IsDeactivated = false; }
    virtual void Deactivate() { IsDeactivated = true; }
    // The cooldown overlay shows 1 minus the remaining fraction.
    virtual void SetCooldown(float fraction) = 0;
    virtual void OnCooldownComplete() = 0;
    // Handle back to the centre at once; background and colour return over 0.1 s.
    virtual void Reset() = 0;
};

}  // namespace Glimmets::PvP
