/*
 * Starts the bolt's straight flight and then replaces the ease on the tween it left in ThrowTween.
 */
#include "skills/kits/Videv/ShredCrawlAttackParticle.h"

#include "engine/tween/Ease.h"

namespace Glimmets::PvP {

void ShredCrawlAttackParticle::Throw(const engine::Vector3& target) {
    FlyStraight(target, false);
    ThrowTween.SetEase(engine::kDefaultEase);
}

}  // namespace Glimmets::PvP
