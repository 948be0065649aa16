#include "skills/kits/Croco/CrocoExplosiveShotAttack.h"

#include "skills/indicators/VectorTransformHelper.h"

namespace Glimmets::PvP {

void CrocoExplosiveShotAttack::PlayUse(const engine::Vector3& targetPos) {
    const engine::Vector3 landing = VectorTransformHelper::ClampToHalfSize(targetPos, MapSize);
    PlaySkillClip([this, landing] {
        Launch(0, Facing::ShootPoint, [landing](engine::Transform&) { return landing; });
    });
}

void CrocoExplosiveShotAttack::OnSecondaryDamage(const Report& list) {
    GiveDamageToTarget(list, DamageWithBuff() * kSmallBombShare, CameraShakeType::light);
}

}  // namespace Glimmets::PvP
