/*
 * Carries out state switches, ticks and exits, and sets aside replaced states that may still have
 * code running.
 */
#include "battle/characters/state/PvPStateMachine.h"

#include "engine/Time.h"

namespace Glimmets::PvP {

void PvPStateMachine::ReplaceCurrent(std::unique_ptr<PvPState> next) {
    if (current_) {
        // Only one past state is kept: going from A to B to C retires A when C arrives.
        if (previous_)
            retired_.push_back(std::move(previous_));
        previous_ = std::move(current_);
        // While Exit runs, current_ is already empty, so a switch made from inside it finds
        // nothing to exit and cannot run this Exit twice.
        previous_->Exit();
    }
    if (current_)  // installed by a switch from that Exit
        retired_.push_back(std::move(current_));
    current_ = std::move(next);
}

void PvPStateMachine::SwitchState(std::unique_ptr<PvPState> newState) {
    CallingState([&] {
        PvPState* entering = newState.get();
        ReplaceCurrent(std::move(newState));
        if (entering && current_.get() == entering)
            entering->Enter();
        if (_debugMode)
            ShowDebugLabel();
    });
}

void PvPStateMachine::ChangeTypeText(const std::string& type) {
    if (_typeText)
        _typeText->SetText(type);
}

void PvPStateMachine::Update() {
    if (!current_)
        return;
    CallingState([&] { current_->Tick(engine::Time::deltaTime()); });
}

void PvPStateMachine::OnDisable() {
    if (!current_)
        return;
    CallingState([&] { current_->Exit(); });
}

void PvPStateMachine::ShowDebugLabel() {
    if (_stateText)
        _stateText->SetText(current_ ? current_->ShortDescription : std::string());
}

}  // namespace Glimmets::PvP
