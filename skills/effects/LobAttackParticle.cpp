/*
 * Builds the speed-based tween that carries a lobbed effect through a raised midpoint.
 */
#include "skills/effects/LobAttackParticle.h"

#include "engine/tween/Tweens.h"

namespace Glimmets::PvP {

engine::Tween LobAttackParticle::Lob(const engine::Vector3& target, float speed) {
    const engine::Vector3 from = transform().position();
    // _height is not added to either end: from (0, 1, 0) to (10, 0, 4) with height 3, the middle
    // is (5, 3, 2).
    const engine::Vector3 middle((from.x + target.x) / 2, _height, (from.z + target.z) / 2);
    return engine::Tweens::Path(transform(), {middle, target}, speed, false, kLobPathResolution)
        .SetSpeedBased()
        .SetEase(_animationCurve);
}

}  // namespace Glimmets::PvP
