#pragma once

#include "engine/Behaviour.h"
#include "engine/ListenerList.h"

namespace Glimmets::PvP {

// The evolve button of the battle HUD, charged by a cooldown or by evolve points (0..5000).
// None of its operations fails. Main thread only.
class EvolutionButton : public engine::Behaviour {
public:
    // Invoked on a tap, after which the button becomes non-interactable.
    engine::ListenerList<> OnClickEvolution;
    bool HasEvolve = false;
    float EvolvePoint = 0;

    // Interactable once duration seconds have passed; the overlay fills meanwhile.
    virtual void SetCoolDown(float duration) = 0;
    // Back to the points mode's empty bar: no evolve, no points, not interactable.
    virtual void SetAttackBar() = 0;
    // Shows the whole seconds left of a running evolution.
    virtual void SetEvolutionDuration(float duration) = 0;
    // Adds evolve points (ignored while HasEvolve); at 5000 the button becomes usable.
    virtual void FillEvolutionBar(float amount) = 0;

    // The HUD's lock on death and freeze: taps do nothing while it holds; charging goes on.
    bool IsDeactivated() const { return deactivated_; }
    virtual void SetDeactivated(bool deactivated) { deactivated_ = deactivated; }

private:
    bool deactivated_ = false;
};

}  // namespace Glimmets::PvP
