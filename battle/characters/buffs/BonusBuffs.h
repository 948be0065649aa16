#pragma once

#include <memory>

#include "battle/characters/buffs/Buff.h"

namespace Glimmets::PvP {
class PvpCharacterBuffController;
}

namespace Glimmets::PvP::Buffs {

// A fraction added to a sum of the buff controller; Make registers it there at once.
template <class Self>
class BonusBuff : public Buff {
public:
    BonusBuff(float amount, PvpCharacterBuffController& controller)
        : BuffAmount(amount), BuffController(&controller) {}

    float BuffAmount;
    PvpCharacterBuffController* BuffController;

    static std::shared_ptr<Self> Make(float amount, PvpCharacterBuffController& controller) {
        auto buff = std::make_shared<Self>(amount, controller);
        Self::Register(controller, buff);
        return buff;
    }
};

// Added to skill damage.
class DamageBuff : public BonusBuff<DamageBuff> {
public:
    using BonusBuff::BonusBuff;
    static void Register(PvpCharacterBuffController& c, const std::shared_ptr<DamageBuff>& b);
};

// Added to movement speed.
class SpeedBuff : public BonusBuff<SpeedBuff> {
public:
    using BonusBuff::BonusBuff;
    static void Register(PvpCharacterBuffController& c, const std::shared_ptr<SpeedBuff>& b);
};

// Taken off skill cooldowns (the sum is capped).
class CooldownBuff : public BonusBuff<CooldownBuff> {
public:
    using BonusBuff::BonusBuff;
    static void Register(PvpCharacterBuffController& c, const std::shared_ptr<CooldownBuff>& b);
};

// Added to maximum health.
class HealthBuff : public BonusBuff<HealthBuff> {
public:
    using BonusBuff::BonusBuff;
    static void Register(PvpCharacterBuffController& c, const std::shared_ptr<HealthBuff>& b);
};

// A stun of StunDuration seconds; the owner's state machine times it.
class StunDebuff : public Buff {
public:
    StunDebuff(float duration, PvpCharacterBuffController& controller)
        : Buff(ContinuousDamageTypes::Stun), StunDuration(duration), BuffController(&controller) {}

    float StunDuration;
    PvpCharacterBuffController* BuffController;

    // Joins the controller's stuns, which stuns the owner at once.
    static std::shared_ptr<StunDebuff> Make(float duration, PvpCharacterBuffController& controller);
};

}  // namespace Glimmets::PvP::Buffs
