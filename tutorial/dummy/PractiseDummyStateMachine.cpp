/*
 * Plays the practice dummy's hit reaction and decides which hits reach its health. A hit restarts
 * the clip and cancels the pending refill; IsVulnerable then decides whether it may be dropped and
 * a new refill scheduled, or goes on to the base class.
 */
#include "tutorial/dummy/PractiseDummyStateMachine.h"

#include "engine/tween/Tweens.h"
#include "tutorial/flow/TutorialController.h"
#include "tutorial/scene/TutorialAnalyticsController.h"
#include "tutorial/scene/TutorialControllerService.h"

namespace Glimmets::PvP {

void PractiseDummyAnimationController::Idle() {
    if (AnimationPlayer && !_takeDamage.empty())
        AnimationPlayer->Stop(_takeDamage);
}

void PractiseDummyAnimationController::TakeDamage() {
    if (!AnimationPlayer || _takeDamage.empty())
        return;
    engine::ClipState clip = AnimationPlayer->Play(_takeDamage, std::nullopt, 0);
    clip.AddEvent(*this, 1.0f, [this] { Idle(); });
}

}  // namespace Glimmets::PvP

namespace Glimmets::PvP::Tutorial {

void PractiseDummyCombatController::TakeDamage(float damage,
                                               TutorialCharacterStateMachine* damageDealer) {
    if (_stateMachine && _stateMachine->AnimationController)
        _stateMachine->AnimationController->TakeDamage();
    _healthResetTween.Kill();
    auto* health = CharacterHealthController.Get();
    if (!IsVulnerable) {
        if (health)
            _healthResetTween = engine::Tweens::DelayedCall(
                *health, kResetDelay, [health] { health->ResetHealth(); }, true);
        // At health 30, damage 30 leaves 0 and is dropped, while 29 leaves 1 and applies. The
        // refill is already scheduled here, so a dropped hit still restarts the delay.
        if (!health || health->Health - damage <= 0)
            return;
    } else if (!_firstDamageTaken) {
        auto* steps =
            PvpControllerService ? PvpControllerService->TutorialController.Get() : nullptr;
        if (steps && steps->AnalyticsController)
            steps->AnalyticsController->OnDummyFirstHitTaken();
        // Set even when no analytics controller was found, so later hits do not report either.
        _firstDamageTaken = true;
    }
    TutorialCharacterCombatController::TakeDamage(damage, damageDealer);
}

}  // namespace Glimmets::PvP::Tutorial
