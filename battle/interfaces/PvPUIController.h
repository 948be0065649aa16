#pragma once

#include <vector>

#include "battle/interfaces/EvolutionButton.h"
#include "battle/interfaces/PlayerDeadPanel.h"
#include "battle/interfaces/TargetingJoystick.h"
#include "battle/interfaces/VariableJoystick.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets::PvP {

// The battle HUD root as the battle uses it: its widgets, and locking all of the player's
// controls at once. Every reference is set in the editor and may be missing (checked at use).
// Main thread only.
class PvPUIController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> MainCanvas;
    engine::Ref<engine::GameObject> InterfaceCanvas;
    engine::Ref<PvP::VariableJoystick> VariableJoystick;
    // Element 0 serves the first skill (Primary), element 1 the second (Secondary).
    std::vector<engine::Ref<TargetingJoystick>> SkillJoysticks;
    engine::Ref<TargetingJoystick> AutoAttackJoystick;
    engine::Ref<PvP::EvolutionButton> EvolutionButton;
    engine::Ref<UI::PlayerDeadPanel> PlayerDeadPanel;
    engine::Ref<engine::TextLabel> RageInfoText;

    // Every joystick deactivated; the movement stick is also reset. The evolve button stays.
    virtual void LockAllButtons();
    // The same flags cleared; nothing is reset.
    virtual void UnlockAllButtons();
    virtual void EnableDeadPanel();
    virtual void DisableDeadPanel();

private:
    void SetAimJoysticksDeactivated(bool deactivated);
    void SetDeadPanelShown(bool shown);
};

}  // namespace Glimmets::PvP
