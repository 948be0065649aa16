/*
 * Spreads three launches over one clip, the first from the clip's callback and the others from
 * added events.
 */
#include "skills/kits/Videv/ShredCrawlAttack.h"

namespace Glimmets::PvP {

void ShredCrawlAttack::PlayUse(const engine::Vector3&) {
    engine::ClipState clip = PlaySkillClip([this] { LaunchAhead(0, Facing::ShootPoint); });
    // With an AnimationDelay of 0.3, shots 1 and 2 come at 0.35 and 0.4.
    for (std::size_t i = 1; i < 3; ++i)
        AddClipEvent(clip, AnimationDelay + kShotSpacing * static_cast<float>(i),
                     [this, i] { LaunchAhead(i, Facing::ShootPoint); });
}

void ShredCrawlAttack::OnClipEnd(engine::ClipState& clip, int use) {
    SkillUseCompleted(use);
    clip.SetWeight(0);
    SetActionLayerWeight(0);
}

}  // namespace Glimmets::PvP
