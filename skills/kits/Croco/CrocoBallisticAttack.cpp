#include "skills/kits/Croco/CrocoBallisticAttack.h"

#include "skills/indicators/VectorTransformHelper.h"

namespace Glimmets::PvP {

void CrocoBallisticAttack::PlayUse(const engine::Vector3& targetPos) {
    const engine::Vector3 landing = VectorTransformHelper::ClampToHalfSize(targetPos, MapSize);
    PlaySkillClip([this, landing] {
        Launch(0, Facing::ShootPoint, [landing](engine::Transform&) { return landing; });
    });
}

}  // namespace Glimmets::PvP
