#include "skills/kits/ZovezoDuve/ZovezoDuveRockThrow.h"

#include "skills/effects/BaseAttackParticle.h"
#include "skills/indicators/VectorTransformHelper.h"

namespace Glimmets::PvP {

void ZovezoDuveRockThrow::PlayUse(const engine::Vector3& targetPos) {
    PlaySkillClip([this, targetPos] { Throw(targetPos); });
}

void ZovezoDuveRockThrow::Throw(const engine::Vector3& target) {
    BaseAttackParticle* effect = TakeEffect();
    if (!effect)
        return;
    const engine::Transform& point = ShootPoint();
    effect->transform().SetPositionAndRotation(point.position(), point.rotation());
    effect->ThrowParticle(VectorTransformHelper::ClampToHalfSize(target, MapSize));
}

}  // namespace Glimmets::PvP
