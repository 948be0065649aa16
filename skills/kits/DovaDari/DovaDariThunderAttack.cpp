/*
 * Fixes a strike point inside the map, then places an effect there and throws it from the skill
 * clip's callback. The clip's end clears both weights before completing the use.
 */
#include "skills/kits/DovaDari/DovaDariThunderAttack.h"

#include "battle/characters/animation/PvPCharacterAnimationController.h"
#include "skills/effects/BaseAttackParticle.h"
#include "skills/indicators/VectorTransformHelper.h"

namespace Glimmets {

void DovaDariThunderAttack::PlayUse(const engine::Vector3& targetPos) {
    if (auto* animation = OwnerAnimation())
        animation->StopAllAnimations();
    const engine::Vector3 strike = VectorTransformHelper::ClampToHalfSize(targetPos, MapSize);
    PlaySkillClip([this, strike] { ThrowParticle(strike); });
}

void DovaDariThunderAttack::ThrowParticle(const engine::Vector3& targetPos) {
    PvP::BaseAttackParticle* effect = TakeEffect();
    // With no effect to take, the clip still plays and the use still completes, but nothing
    // strikes.
    if (!effect)
        return;
    effect->transform().SetPosition(targetPos);
    effect->ThrowParticle(targetPos);
}

void DovaDariThunderAttack::OnClipEnd(engine::ClipState& clip, int use) {
    clip.SetWeight(0);
    SetActionLayerWeight(0);
    SkillUseCompleted(use);
}

}  // namespace Glimmets
