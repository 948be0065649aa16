/*
 * Fires three bolts from one clip: the clip's own callback releases the first, and two added
 * events release the others through the same Fire.
 */
#include "skills/kits/Voltic/VolticAutoAttack.h"

#include "engine/Transform.h"

namespace Glimmets::PvP {

void VolticAutoAttack::PlayUse(const engine::Vector3&) {
    engine::ClipState clip = PlaySkillClip([this] { Fire(0); });
    AddClipEvent(clip, _secondaryAnimationDelay, [this] { Fire(1); });
    AddClipEvent(clip, _thirdAnimationDelay, [this] { Fire(0); });
}

void VolticAutoAttack::Fire(std::size_t exitPointIndex) {
    const engine::Vector3 right = ShootPoint(exitPointIndex).right();
    Launch(exitPointIndex, Facing::Owner, [this, right](engine::Transform& t) {
        // Not normalised: a skewed bolt flies a little further than Range.
        engine::Vector3 target = t.position() + Range * (t.forward() + right * _horizontalOffset);
        // The facing or the right axis may tilt, so the target goes back to the bolt's own height
        // to keep the flight level.
        target.y = t.position().y;
        return target;
    });
}

}  // namespace Glimmets::PvP
