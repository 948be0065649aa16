/*
 * Fires three shots off one clip: the first from the clip's own callback, the other two from
 * events added to it.
 */
#include "skills/kits/Venomeon/VenomeonPoisonBarrage.h"

namespace Glimmets::PvP {

void VenomeonPoisonBarrage::PlayUse(const engine::Vector3&) {
    engine::ClipState clip = PlaySkillClip([this] { Throw(0); });
    AddClipEvent(clip, _secondaryAnimDelay, [this] { Throw(1); });
    AddClipEvent(clip, _thirdAnimDelay, [this] { Throw(2); });
}

void VenomeonPoisonBarrage::OnClipEnd(engine::ClipState& clip, int use) {
    SkillUseCompleted(use);
    // The clip and the action layer both drop to weight zero, so the finished animation no longer
    // shapes the pose.
    clip.SetWeight(0);
    SetActionLayerWeight(0);
}

}  // namespace Glimmets::PvP
