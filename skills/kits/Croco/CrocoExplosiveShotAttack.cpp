/*
 * Leaves the lob to the base class and answers secondary hit reports with a share of the buffed
 * damage: 200 becomes 50.
 */
#include "skills/kits/Croco/CrocoExplosiveShotAttack.h"

namespace Glimmets::PvP {

void CrocoExplosiveShotAttack::PlayUse(const engine::Vector3& targetPos) {
    PlayLobOnto(targetPos);
}

void CrocoExplosiveShotAttack::OnSecondaryDamage(const Report& list) {
    GiveDamageToTarget(list, DamageWithBuff() * kSmallBombShare, CameraShakeType::light);
}

}  // namespace Glimmets::PvP
