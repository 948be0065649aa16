/*
 * Connects each buff type to its list in the buff controller; the bodies sit here because they
 * need the controller's full type, which BonusBuffs.h only declares.
 */
#include "battle/characters/buffs/BonusBuffs.h"

#include "battle/characters/buffs/PvpCharacterBuffController.h"

namespace Glimmets::PvP::Buffs {

void DamageBuff::Register(PvpCharacterBuffController& c, const std::shared_ptr<DamageBuff>& b) {
    c.AddDamageBuff(b);
}

void SpeedBuff::Register(PvpCharacterBuffController& c, const std::shared_ptr<SpeedBuff>& b) {
    c.AddSpeedBuff(b);
}

void CooldownBuff::Register(PvpCharacterBuffController& c, const std::shared_ptr<CooldownBuff>& b) {
    c.AddCooldownBuff(b);
}

void HealthBuff::Register(PvpCharacterBuffController& c, const std::shared_ptr<HealthBuff>& b) {
    c.AddHealthBuff(b);
}

std::shared_ptr<StunDebuff> StunDebuff::Make(float duration,
                                             PvpCharacterBuffController& controller) {
    auto stun = std::make_shared<StunDebuff>(duration, controller);
    // The controller stores the stun and acts on it within this call; the returned pointer lets
    // the caller put the same object in another list too.
    controller.AddStunDeBuff(stun);
    return stun;
}

}  // namespace Glimmets::PvP::Buffs
