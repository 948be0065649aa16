#pragma once

#include "battle/interfaces/SkillTypes.h"
#include "foundation/events/Event.h"

namespace Glimmets::PvP::Tutorial {
class TutorialCharacterStateMachine;
}

namespace Glimmets {

// Anything that takes tutorial damage: the tutorial's characters and the practice dummy.
class ITutorialDamageable {
public:
    virtual ~ITutorialDamageable() = default;
    virtual void TakeDamage(float damage,
                            PvP::Tutorial::TutorialCharacterStateMachine* damageDealer) = 0;
};

// One damage a tutorial skill dealt to one target.
struct TutorialDamageData {
    float Damage = 0;
    PvP::Tutorial::TutorialCharacterStateMachine* DamageDealer = nullptr;
    ITutorialDamageable* DamageTaker = nullptr;
    PvP::SkillType SkillType = PvP::SkillType::Basic;
};

// Fired with true by a tutorial joystick on an accepted press (start) and its reported release
// (end): skill index 0, 1 and 2.
class BasicAttackOrderStartEvent : public Event<bool, BasicAttackOrderStartEvent> {};
class BasicAttackOrderEndEvent : public Event<bool, BasicAttackOrderEndEvent> {};
class PrimarySkillOrderStartEvent : public Event<bool, PrimarySkillOrderStartEvent> {};
class PrimarySkillOrderEndEvent : public Event<bool, PrimarySkillOrderEndEvent> {};
class SecondarySkillOrderStartEvent : public Event<bool, SecondarySkillOrderStartEvent> {};
class SecondarySkillOrderEndEvent : public Event<bool, SecondarySkillOrderEndEvent> {};
// Fired by a tutorial combat controller once for every damage a skill deals to a target.
class TutorialDamageDoneEvent : public Event<TutorialDamageData, TutorialDamageDoneEvent> {};

}  // namespace Glimmets
