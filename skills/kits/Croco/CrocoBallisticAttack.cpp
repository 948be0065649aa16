/*
 * Leaves the whole use to the shared lob routine and passes the target on unchanged.
 */
#include "skills/kits/Croco/CrocoBallisticAttack.h"

namespace Glimmets::PvP {

void CrocoBallisticAttack::PlayUse(const engine::Vector3& targetPos) {
    PlayLobOnto(targetPos);
}

}  // namespace Glimmets::PvP
