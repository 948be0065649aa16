/*
 * Flies one firework along a given path and bursts it once, at the path's end or on contact after
 * arming. ThrowFirework stores the launch's values and starts two tweens, one for arming and one
 * for the flight. Update looks for contact, and Explode deals the damage, shows the burst and
 * starts the delay after which OnUsageComplete reports the end.
 */
#include "skills/kits/Foxie/FoxieFireworkParticleHandler.h"

#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "engine/tween/Tweens.h"
#include "skills/effects/BaseAttackParticle.h"
#include "skills/effects/DamageHelper.h"

namespace Glimmets::PvP {

void FoxieFireworkParticleHandler::ThrowFirework(PvPCharacterCombatController& combatController,
                                                 std::vector<engine::Vector3> path, float speed,
                                                 float damageRadius,
                                                 engine::LayerMask enemyLayerMask,
                                                 engine::LayerMask skillLayerMask) {
    _combatController = &combatController;
    _damageRadius = damageRadius;
    _enemyLayerMask = enemyLayerMask;
    _skillLayerMask = skillLayerMask;
    // The guard lets one burst through, so it must be reset before the firework can be thrown
    // again.
    _exploded.Rearm();
    _canHitDamage = false;
    // A short path can end before the arming time is up; the check keeps a firework that has
    // already burst from being armed.
    _armTween = engine::Tweens::DelayedCall(*this, kArming,
                                            [this] { _canHitDamage = !_exploded.Exploded(); });
    _throwFireworkTween = engine::Tweens::Path(transform(), std::move(path), speed, false,
                                               BaseAttackParticle::kLobPathResolution)
                              .SetSpeedBased()
                              .OnComplete([this] { Explode(); });
}

void FoxieFireworkParticleHandler::Update() {
    if (!_canHitDamage)
        return;
    const engine::Vector3 p = transform().position();
    const float r = _damageRadius * 0.5f;
    auto* owner = _combatController.Get();
    if (DamageHelper::CheckSkillBreakOverlapSphere(owner, p, r, _skillLayerMask) ||
        DamageHelper::CheckSkillBreakOverlapSphere(owner, p, r, _enemyLayerMask))
        Explode();
}

void FoxieFireworkParticleHandler::Explode() {
    // The path's end and a contact in Update both call this; the guard keeps the second call from
    // dealing damage again.
    if (!_exploded.Trip())
        return;
    CreateDamage();
    if (auto* fx = _explodeFx.Get())
        fx->SetActive(true);
    _canHitDamage = false;
    _throwFireworkTween.Kill();
    _attackEndTween.Kill();
    _attackEndTween = engine::Tweens::DelayedCall(*this, kEndDelay, [this] { OnAttackEnd(); });
}

void FoxieFireworkParticleHandler::CreateDamage() {
    const engine::Vector3 p = transform().position();
    // The centre is dropped to the ground so that height does not shorten the reach there: from
    // height 1, a radius of 2 would cover only about 1.7 along the ground.
    const auto found = DamageHelper::CreateOverlapSphereDamage(
        _combatController.Get(), _damageRadius, {p.x, 0, p.z}, _enemyLayerMask);
    if (!found.empty() && OnGiveDamage)
        OnGiveDamage(DamageHelper::Targets(found));
}

void FoxieFireworkParticleHandler::OnAttackEnd() {
    if (auto* fx = _explodeFx.Get()) {
        fx->SetActive(false);
        fx->transform().SetLocalPosition(engine::Vector3(0.0f));
    }
    if (OnUsageComplete)
        OnUsageComplete();
}

void FoxieFireworkParticleHandler::OnDestroy() {
    // The tween callbacks capture this, so none may run after the object is gone.
    _armTween.Kill();
    _throwFireworkTween.Kill();
    _attackEndTween.Kill();
}

}  // namespace Glimmets::PvP
