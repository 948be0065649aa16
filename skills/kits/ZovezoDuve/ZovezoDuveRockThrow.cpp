#include "skills/kits/ZovezoDuve/ZovezoDuveRockThrow.h"

#include "skills/indicators/VectorTransformHelper.h"

namespace Glimmets::PvP {

void ZovezoDuveRockThrow::PlayUse(const engine::Vector3& targetPos) {
    const engine::Vector3 landing = VectorTransformHelper::ClampToHalfSize(targetPos, MapSize);
    PlaySkillClip(
        [this, landing] { Launch(0, Facing::ShootPoint, [landing](auto&) { return landing; }); });
}

}  // namespace Glimmets::PvP
