/*
 * Flies in two legs told apart by _onReturningBack: a tween carries the ball out, then FrameTest
 * moves it home frame by frame. The tween's end or a wall starts the return, and arrival or the
 * timeout finishes it.
 */
#include "skills/kits/DovaDari/DovaDariYoyoLightningAttackParticle.h"

#include <algorithm>

#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "engine/Time.h"
#include "engine/math/Vectors.h"

namespace Glimmets::PvP {

void DovaDariYoyoLightningAttackParticle::Throw(const engine::Vector3& target) {
    _onReturningBack = false;
    FlyStraight(target, [this] {
        if (!_onReturningBack)
            StartReturnBack();
    });
    ThrowTween.SetEase(_outCurve);
}

void DovaDariYoyoLightningAttackParticle::StartReturnBack() {
    // Clears the hits of the way out, so the same enemies can be hit again on the way back.
    ForgetHits();
    ThrowTween.Kill();
    _onReturningBack = true;
    _animationTimePosition = currentLerpTime = 0;
    AfterLaunch(_returnTimeout, [this] {
        if (!_onReturningBack)
            return;
        transform().SetPosition(Home());
        FinishReturn();
    });
}

void DovaDariYoyoLightningAttackParticle::FrameTest() {
    if (_onReturningBack)
        ReturnBackUpdate();
    // Read after ReturnBackUpdate, which may just have ended the attack.
    if (!CanHitDamage)
        return;
    if (!_onReturningBack && CheckSkillBreak(transform().position(), kWallRadius,
                                             SkillStatsInfo->SkillBreakerLayerMask)) {
        PlayEndHitParticle(false);
        StartReturnBack();
        return;
    }
    PlayHitParticleAtInterval(CreateDamageOverlapSphere());
}

// Worked out anew on each call, so the ball follows an owner who moves, and the arrival distance
// is purely horizontal.
engine::Vector3 DovaDariYoyoLightningAttackParticle::Home() const {
    const engine::Vector3 owner = OwnedCharacter->transform().position();
    return {owner.x, transform().position().y, owner.z};
}

void DovaDariYoyoLightningAttackParticle::ReturnBackUpdate() {
    const engine::Vector3 home = Home();
    currentLerpTime = std::min(currentLerpTime + engine::Time::deltaTime(), 1.0f);
    _animationTimePosition = currentLerpTime;
    // After 0.5 s the default curve is read at 0.125 and gives 0.175, so a ball 4 away moves 0.7
    // in this frame.
    const float f =
        std::clamp(_returnCurve.Evaluate(_animationTimePosition * kReturnCurveSpan), 0.0f, 1.0f);
    transform().SetPosition(engine::Vec::Lerp(transform().position(), home, f));
    if (engine::Vec::Distance(transform().position(), home) <= kArrivalDistance)
        FinishReturn();
}

void DovaDariYoyoLightningAttackParticle::FinishReturn() {
    _animationTimePosition = currentLerpTime = 0;
    _onReturningBack = false;
    PlayEndHitParticle(false);
    OnAttackEnd(true, false);
}

}  // namespace Glimmets::PvP
