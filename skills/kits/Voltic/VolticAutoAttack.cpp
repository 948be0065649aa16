#include "skills/kits/Voltic/VolticAutoAttack.h"

#include "battle/characters/PvPCharacterStateMachine.h"
#include "skills/effects/BaseAttackParticle.h"

namespace Glimmets::PvP {

void VolticAutoAttack::PlayUse(const engine::Vector3&) {
    engine::ClipState clip = PlaySkillClip([this] { Fire(0); });
    AddClipEvent(clip, _secondaryAnimationDelay, [this] { Fire(1); });
    AddClipEvent(clip, _thirdAnimationDelay, [this] { Fire(0); });
}

void VolticAutoAttack::Fire(std::size_t exitPointIndex) {
    auto* owner = CharacterStateMachine.Get();
    BaseAttackParticle* effect = owner ? TakeEffect() : nullptr;
    if (!effect)
        return;
    const engine::Transform& point = ShootPoint(exitPointIndex);
    auto& t = effect->transform();
    t.SetPositionAndRotation(point.position(), owner->transform().rotation());
    // Not normalised: a skewed bolt flies a little further than Range.
    engine::Vector3 target =
        t.position() + Range * (t.forward() + point.right() * _horizontalOffset);
    target.y = t.position().y;
    effect->ThrowParticle(target);
}

}  // namespace Glimmets::PvP
