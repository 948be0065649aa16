#include "skills/kits/ZovezoDuve/ZovezoDuveAutoAttack.h"

#include "battle/characters/PvPCharacterStateMachine.h"
#include "skills/effects/BaseAttackParticle.h"

namespace Glimmets::PvP {

void ZovezoDuveAutoAttack::PlayUse(const engine::Vector3&) {
    PlaySkillClip([this] { Fire(); });
}

void ZovezoDuveAutoAttack::Fire() {
    auto* owner = CharacterStateMachine.Get();
    BaseAttackParticle* effect = owner ? TakeEffect() : nullptr;
    if (!effect)
        return;
    auto& t = effect->transform();
    t.SetPositionAndRotation(ShootPoint().position(), owner->transform().rotation());
    effect->ThrowParticle(t.position() + t.forward() * Range);
}

void ZovezoDuveAutoAttack::OnClipEnd(engine::ClipState& clip, int use) {
    clip.SetWeight(0);
    SkillUseCompleted(use);
    SetActionLayerWeight(0);
}

}  // namespace Glimmets::PvP
