/*
 * Schedules four slashes from one table of times and shoot points, the first on the clip's own
 * callback and the rest as added events. Each launch then fits the slash's body to its shoot
 * point.
 */
#include "skills/kits/Videv/ShredShredderAttack.h"

#include "skills/effects/BaseAttackParticle.h"
#include "skills/kits/Videv/ShredderSlashes.h"

namespace Glimmets::PvP {

void ShredShredderAttack::PlayUse(const engine::Vector3&) {
    const auto slashes =
        ShredderSlashes(AnimationDelay, _secondAttackDelay, _thirdAttackDelay, _fourthdAttackDelay);
    engine::ClipState clip = PlaySkillClip([this, point = slashes[0].point] { Fire(point); });
    for (std::size_t i = 1; i < slashes.size(); ++i)
        AddClipEvent(clip, slashes[i].time, [this, point = slashes[i].point] { Fire(point); });
}

void ShredShredderAttack::Fire(std::size_t exitPointIndex) {
    // LaunchAhead can return null, and then there is no body to fit.
    if (BaseAttackParticle* effect = LaunchAhead(exitPointIndex, Facing::Owner))
        FitSlashBody(effect->transform(), ShootPoint(exitPointIndex));
}

}  // namespace Glimmets::PvP
