/*
 * Launches the arrow of shoot point 0 through the skill clip's callback and hangs the other two on
 * the same clip at AnimationDelay, so one clip drives all three.
 */
#include "skills/kits/Bubo/BuboCrystalArrowAttack.h"

namespace Glimmets::PvP {

void BuboCrystalArrowAttack::PlayUse(const engine::Vector3&) {
    engine::ClipState clip = PlaySkillClip([this] { LaunchAhead(0, Facing::ShootPoint); });
    for (std::size_t i = 1; i < 3; ++i)
        AddClipEvent(clip, AnimationDelay, [this, i] { LaunchAhead(i, Facing::ShootPoint); });
}

}  // namespace Glimmets::PvP
