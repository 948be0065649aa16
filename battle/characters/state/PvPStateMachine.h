#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/characters/state/PvPState.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets::PvP {

class PvPAIStateMachine;

// Base of every battle behaviour that moves through states: the current and previous state,
// the per-frame tick, the exit on disable and two debug labels. Main thread only. A state may
// switch from inside its own Enter, Tick or Exit: states replaced meanwhile stay alive until
// the outermost call into a state has returned.
class PvPStateMachine : public engine::Behaviour {
public:
    bool _debugMode = false;
    engine::Ref<engine::TextLabel> _stateText;
    engine::Ref<engine::TextLabel> _typeText;  // may be absent

    PvPState* CurrentState() const { return current_.get(); }
    PvPState* PreviousState() const { return previous_.get(); }

    // The one way to change state; a null state leaves the machine without one.
    void SwitchState(std::unique_ptr<PvPState> newState);
    // Shows who drives the machine ("rival", "localAI", ...) on the type label, when present.
    void ChangeTypeText(const std::string& type);
    // Puts a bot straight into a roaming state that keeps its roaming target, without a full
    // switch and without touching the debug label; defined with the bots' states.
    void ChangeCurrentStateToRoam(PvPAIStateMachine& bot);

    // Ticks the current state; subclasses that override it call it first.
    void Update() override;
    // Exits the current state, which stays current; enabling again does not re-enter it.
    void OnDisable() override;

protected:
    // Runs a call into a state, keeping replaced states alive until the outermost call ends.
    template <class F>
    void CallingState(F&& call) {
        ++stateCallDepth_;
        call();
        if (--stateCallDepth_ == 0)
            retired_.clear();
    }
    // Makes the current state the previous one (exiting it) and installs next, without entering.
    void ReplaceCurrent(std::unique_ptr<PvPState> next);

private:
    void ShowDebugLabel();

    std::unique_ptr<PvPState> current_;
    std::unique_ptr<PvPState> previous_;
    std::vector<std::unique_ptr<PvPState>> retired_;
    int stateCallDepth_ = 0;
};

}  // namespace Glimmets::PvP
