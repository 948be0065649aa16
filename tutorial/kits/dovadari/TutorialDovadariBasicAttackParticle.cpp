/*
 * Moves a bolt by tween while Update looks for walls and enemies around it. ThrowParticle arms the
 * bolt, and the path's end, a wall or a hit leads to OnAttackEnd, which disarms it, swaps the
 * flight look for the explosion and reports completion after a delay.
 */
#include "tutorial/kits/dovadari/TutorialDovadariBasicAttackParticle.h"

#include "engine/tween/Tweens.h"

namespace Glimmets::PvP::Tutorial {

void TutorialDovadariBasicAttackParticle::ThrowParticle(const engine::Vector3& targetPoint,
                                                        float speed) {
    _canHit = true;
    Show(ExplodeParticle, false);
    Show(MoveParticle, true);
    // Keeping the bolt's own y makes the flight level: thrown from height 1 at (4, 0, 9), it ends
    // at (4, 1, 9).
    const engine::Vector3 end(targetPoint.x, transform().position().y, targetPoint.z);
    _throwTween = engine::Tweens::Move(transform(), end, speed > 0 ? speed : 1.0f)
                      .SetSpeedBased()
                      .SetEase(engine::Ease::Linear)
                      .OnComplete([this] { OnAttackEnd(); });
}

void TutorialDovadariBasicAttackParticle::Update() {
    if (!_canHit)
        return;
    const engine::Vector3 position = transform().position();
    // Walls are tested first, so a bolt touching a wall and an enemy in the same update explodes
    // without dealing damage.
    if (CheckSkillBreak(position, DamageRadius, SkillBreakerLayerMask)) {
        OnAttackEnd();
        return;
    }
    const auto hits = GetOverlapSphereDamageList(position, DamageRadius, EnemyLayerMask);
    if (hits.empty())
        return;
    _throwTween.Kill();
    OnGiveDamage.Fire(hits);
    OnAttackEnd();
}

void TutorialDovadariBasicAttackParticle::OnAttackEnd() {
    // Stops Update from testing for hits while the explosion shows.
    _canHit = false;
    _throwTween.Kill();
    Show(ExplodeParticle, true);
    Show(MoveParticle, false);
    engine::Tweens::DelayedCall(*this, kExplosionSeconds, [this] {
        Show(ExplodeParticle, false);
        OnUsageComplete.Fire(*this);
    });
}

void TutorialDovadariBasicAttackParticle::Show(const engine::Ref<engine::GameObject>& look,
                                               bool shown) {
    if (auto* object = look.Get())
        object->SetActive(shown);
}

}  // namespace Glimmets::PvP::Tutorial
