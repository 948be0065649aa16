#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/tween/Tween.h"
#include "tutorial/characters/TutorialCharacterCombatController.h"
#include "tutorial/characters/TutorialCharacterHealthController.h"
#include "tutorial/characters/TutorialCharacterStateMachine.h"

namespace Glimmets::PvP {

// The practice dummy's hit clip.
class PractiseDummyAnimationController : public engine::Behaviour {
public:
    engine::Ref<engine::AnimationPlayer> AnimationPlayer;
    std::string _takeDamage;

    void Awake() override { Idle(); }
    void Idle();
    // The hit clip from time 0, back to idle at its end.
    void TakeDamage();
};

}  // namespace Glimmets::PvP

namespace Glimmets::PvP::Tutorial {

// The practice dummy: a tutorial character that never moves, fights or evolves, and is never
// set up; it listens to FreezeBattleEvent from its wake.
class PractiseDummyStateMachine : public TutorialCharacterStateMachine {
public:
    engine::Ref<PractiseDummyAnimationController> AnimationController;

    void Awake() override { GetServices(); }
    void InitializeWithGlimmet() override {}
};

// Until the dummy step makes it vulnerable the dummy ignores any hit that would empty it and is
// full again one second after the last hit; once vulnerable every hit applies and the first one
// is reported to the tutorial analytics.
class PractiseDummyCombatController : public TutorialCharacterCombatController {
public:
    static constexpr float kResetDelay = 1.0f;
    bool IsVulnerable = false;
    engine::Ref<PractiseDummyStateMachine> _stateMachine;

    void TakeDamage(float damage, TutorialCharacterStateMachine* damageDealer) override;
    void TakeDamageAnimations() override {}

private:
    engine::Tween _healthResetTween;
    bool _firstDamageTaken = false;
};

// The dummy's health: the bar, trailing bar and damage number, but no pulse on a hit.
class PractiseDummyHealthController : public TutorialCharacterHealthController {
public:
    void TakeDamageAnimations() override {}
};

}  // namespace Glimmets::PvP::Tutorial
