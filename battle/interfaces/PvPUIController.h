#pragma once

#include <vector>

#include "battle/interfaces/EvolutionButton.h"
#include "battle/interfaces/PlayerDeadPanel.h"
#include "battle/interfaces/TargetingJoystick.h"
#include "battle/interfaces/VariableJoystick.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets {
class FreezeBattleEvent;
}

namespace Glimmets::PvP {

// The battle HUD root as the battle uses it: its widgets, and locking all of the player's
// controls at once. Every reference is set in the editor and may be missing (checked at use).
// While the battle is frozen every control is locked as on a death; the controls come back when
// neither holds. Main thread only; owns its freeze listener.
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

    // The local player died: every joystick and the evolve button deactivated; the movement
    // stick is also reset.
    virtual void LockAllButtons();
    // The local player revived: the same flags cleared (once no freeze holds); nothing is reset.
    virtual void UnlockAllButtons();
    virtual void EnableDeadPanel();
    virtual void DisableDeadPanel();
    // Show and hide the same dead panel; only an editor binding calls them.
    void EnableReconnectPanel() { SetDeadPanelShown(true); }
    void DisableReconnectPanel() { SetDeadPanelShown(false); }

    void Start() override;
    void OnDestroy() override;

private:
    void OnFreeze(bool frozen);
    void ApplyLock(bool locked);
    void SetAimJoysticksDeactivated(bool deactivated);
    void SetDeadPanelShown(bool shown);

    bool _lockedByDeath = false;
    bool _frozen = false;
    engine::Ref<FreezeBattleEvent> _freezeBattleEvent;
    engine::ListenerToken _freezeToken = 0;
};

}  // namespace Glimmets::PvP
