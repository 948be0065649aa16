#include "skills/kits/Voltic/VolticLightRay.h"

#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/characters/animation/PvPCharacterAnimationController.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "skills/effects/BaseAttackParticle.h"

namespace Glimmets::PvP {

void VolticLightRay::PlayUse(const engine::Vector3&) {
    if (auto* animation = OwnerAnimation())
        animation->StopAllAnimations();
    PlaySkillClip([this] { Fire(); });
}

void VolticLightRay::Fire() {
    auto* owner = CharacterStateMachine.Get();
    BaseAttackParticle* effect = owner ? TakeEffect() : nullptr;
    if (!effect)
        return;
    effect->gameObject().SetActive(false);
    auto& t = effect->transform();
    t.SetPositionAndRotation(ShootPoint().position(), owner->transform().rotation());
    effect->gameObject().SetActive(true);
    effect->ThrowParticle(t.position() + t.forward() * Range);
}

void VolticLightRay::OnClipEnd(engine::ClipState& clip, int use) {
    _endTween.Kill();
    _endTween = engine::Tweens::DelayedCall(
        *this, kEndDelay,
        [this, clip, use]() mutable {
            SkillUseCompleted(use);
            clip.SetWeight(0);
            SetActionLayerWeight(0);
        },
        true);
}

void VolticLightRay::OnDestroy() {
    _endTween.Kill();
    ProjectileSkill::OnDestroy();
}

}  // namespace Glimmets::PvP
