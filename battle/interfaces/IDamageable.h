#pragma once

namespace Glimmets::PvP {

class PvPCharacterStateMachine;

// Anything a hit can damage: characters (their combat controller) and breakable map objects.
// Every source of damage enters through TakeDamage; the dealer may be null (the death zone).
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void TakeDamage(float damage, PvPCharacterStateMachine* damageDealer) = 0;
};

}  // namespace Glimmets::PvP
