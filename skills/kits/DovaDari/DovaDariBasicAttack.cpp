/*
 * Launches one shot ahead from the clip's callback, without using the target position; the clip's
 * end completes the use, then drops the action layer.
 */
#include "skills/kits/DovaDari/DovaDariBasicAttack.h"

namespace Glimmets::PvP {

void DovaDariBasicAttack::PlayUse(const engine::Vector3&) {
    PlaySkillClip([this] { LaunchAhead(0, Facing::ShootPoint); });
}

void DovaDariBasicAttack::OnClipEnd(engine::ClipState&, int use) {
    SkillUseCompleted(use);
    SetActionLayerWeight(0);
}

}  // namespace Glimmets::PvP
