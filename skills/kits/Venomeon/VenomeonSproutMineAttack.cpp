/*
 * Leaves the whole use to the shared lob onto the target point.
 */
#include "skills/kits/Venomeon/VenomeonSproutMineAttack.h"

namespace Glimmets::PvP {

void VenomeonSproutMineAttack::PlayUse(const engine::Vector3& targetPos) {
    PlayLobOnto(targetPos);
}

}  // namespace Glimmets::PvP
