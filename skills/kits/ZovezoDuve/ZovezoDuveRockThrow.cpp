/*
 * Passes the use's target to the base class's lob.
 */
#include "skills/kits/ZovezoDuve/ZovezoDuveRockThrow.h"

namespace Glimmets::PvP {

void ZovezoDuveRockThrow::PlayUse(const engine::Vector3& targetPos) {
    PlayLobOnto(targetPos);
}

}  // namespace Glimmets::PvP
