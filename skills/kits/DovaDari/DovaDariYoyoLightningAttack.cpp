/*
 * Launches one shot ahead from the clip's callback; at the clip's end the action layer is released
 * before the use completes.
 */
#include "skills/kits/DovaDari/DovaDariYoyoLightningAttack.h"

namespace Glimmets::PvP {

void DovaDariYoyoLightningAttack::PlayUse(const engine::Vector3&) {
    PlaySkillClip([this] { LaunchAhead(0, Facing::Owner); });
}

void DovaDariYoyoLightningAttack::OnClipEnd(engine::ClipState& clip, int use) {
    SetActionLayerWeight(0);
    SkillUseCompleted(use);
    clip.SetWeight(0);
}

}  // namespace Glimmets::PvP
