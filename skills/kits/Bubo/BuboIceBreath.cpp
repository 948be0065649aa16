/*
 * Gives the skill clip a single launch along the owner's facing, and takes the clip's weight to
 * zero before the base class handles the clip's end.
 */
#include "skills/kits/Bubo/BuboIceBreath.h"

namespace Glimmets::PvP {

void BuboIceBreath::PlayUse(const engine::Vector3&) {
    PlaySkillClip([this] { LaunchAhead(0, Facing::Owner); });
}

void BuboIceBreath::OnClipEnd(engine::ClipState& clip, int use) {
    clip.SetWeight(0);
    ProjectileSkill::OnClipEnd(clip, use);
}

}  // namespace Glimmets::PvP
