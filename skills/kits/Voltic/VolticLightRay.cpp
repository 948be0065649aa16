/*
 * Stops the owner's running animations, plays the clip that launches the ray, and holds back the
 * end of the use with a short tween.
 */
#include "skills/kits/Voltic/VolticLightRay.h"

#include "battle/characters/animation/PvPCharacterAnimationController.h"
#include "engine/tween/Tweens.h"

namespace Glimmets::PvP {

void VolticLightRay::PlayUse(const engine::Vector3&) {
    if (auto* animation = OwnerAnimation())
        animation->StopAllAnimations();
    PlaySkillClip([this] { LaunchAhead(0, Facing::Owner); });
}

void VolticLightRay::OnClipEnd(engine::ClipState& clip, int use) {
    // Drops an end still pending from an earlier clip, so that two delayed ends do not overlap.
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
    // The delayed call captures this, so it must not outlive the skill.
    _endTween.Kill();
    ProjectileSkill::OnDestroy();
}

}  // namespace Glimmets::PvP
