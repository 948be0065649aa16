#include "skills/kits/Videv/ShredShredderAttack.h"

#include "skills/effects/BaseAttackParticle.h"

namespace Glimmets::PvP {

void ShredShredderAttack::PlayUse(const engine::Vector3&) {
    engine::ClipState clip = PlaySkillClip([this] { Fire(0); });
    const float times[] = {_secondAttackDelay, _thirdAttackDelay, _fourthdAttackDelay};
    for (std::size_t i = 0; i < 3; ++i)
        AddClipEvent(clip, times[i], [this, i] { Fire((i + 1) % 2); });
}

void ShredShredderAttack::Fire(std::size_t exitPointIndex) {
    BaseAttackParticle* effect = LaunchAhead(exitPointIndex, Facing::Owner);
    if (!effect || effect->transform().childCount() == 0)
        return;
    const engine::Transform& point = ShootPoint(exitPointIndex);
    engine::Transform& body = effect->transform().GetChild(0);
    body.SetLocalScale(point.localScale());
    body.SetLocalRotation(point.localRotation());
}

}  // namespace Glimmets::PvP
