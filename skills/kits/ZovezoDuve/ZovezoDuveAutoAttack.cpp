/*
 * Launches one shot from the clip's callback; at the clip's end the clip fades before the use
 * completes.
 */
#include "skills/kits/ZovezoDuve/ZovezoDuveAutoAttack.h"

namespace Glimmets::PvP {

void ZovezoDuveAutoAttack::PlayUse(const engine::Vector3&) {
    PlaySkillClip([this] { LaunchAhead(0, Facing::Owner); });
}

void ZovezoDuveAutoAttack::OnClipEnd(engine::ClipState& clip, int use) {
    clip.SetWeight(0);
    SkillUseCompleted(use);
    SetActionLayerWeight(0);
}

}  // namespace Glimmets::PvP
