/*
 * Plays the slam clip at full weight and, from its callback, takes one effect, places it on the
 * owner and throws it at the owner's own position.
 */
#include "skills/kits/ZovezoDuve/ZovezoDuveGroundSlam.h"

#include "battle/characters/PvPCharacterStateMachine.h"
#include "skills/effects/BaseAttackParticle.h"

namespace Glimmets::PvP {

void ZovezoDuveGroundSlam::PlayUse(const engine::Vector3&) {
    engine::ClipState clip = PlaySkillClip([this] { Slam(); });
    clip.SetWeight(1);
}

void ZovezoDuveGroundSlam::Slam() {
    auto* owner = CharacterStateMachine.Get();
    if (!owner)
        return;
    // Read when the clip releases the slam, not when the use starts, so the blast follows an owner
    // who has moved in between.
    const engine::Vector3 position = owner->transform().position();
    const engine::Quaternion rotation = owner->transform().rotation();
    BaseAttackParticle* effect = TakeEffect();
    if (!effect)
        return;
    effect->transform().SetPositionAndRotation(position, rotation);
    effect->ThrowParticle(position);
}

void ZovezoDuveGroundSlam::OnClipEnd(engine::ClipState& clip, int use) {
    clip.SetWeight(0);
    SetActionLayerWeight(0);
    SkillUseCompleted(use);
}

}  // namespace Glimmets::PvP
