#pragma once

#include "battle/interfaces/SkillTypes.h"
#include "engine/Ref.h"
#include "foundation/events/Event.h"

namespace Glimmets::PvP {

class BreakableTreasureCase;
class IDamageable;
class PvPCharacterStateMachine;

// A death: the dead character and its killer (the last character that damaged it, or the dead
// character itself when none did).
struct GlimmetDeathInfo {
    engine::Ref<PvPCharacterStateMachine> DeadGlimmet;
    engine::Ref<PvPCharacterStateMachine> KillerGlimmet;
};

// One hit of a skill on a character; DamageTaker is valid only during the fire.
struct DamageData {
    float Damage = 0;
    engine::Ref<PvPCharacterStateMachine> DamageDealer;
    IDamageable* DamageTaker = nullptr;
    PvP::SkillType SkillType = PvP::SkillType::Basic;
};

// A treasure case has broken; the killer is the dealer of the breaking hit (null without one).
struct TreasureCaseBreakInfo {
    engine::Ref<PvPCharacterStateMachine> KillerGlimmet;
    engine::Ref<BreakableTreasureCase> TreasureCase;
};

// Fired on the main thread when a character dies.
class GlimmetDeadEvent : public Event<GlimmetDeathInfo, GlimmetDeadEvent> {};
// Fired by the revive flow with the revived character.
class GlimmetReviveEvent : public Event<PvPCharacterStateMachine*, GlimmetReviveEvent> {};
// Fired for every skill hit on a character.
class DamageDoneEvent : public Event<DamageData, DamageDoneEvent> {};
// Fired by a treasure case when it breaks.
class TreasureCaseBreakEvent : public Event<TreasureCaseBreakInfo, TreasureCaseBreakEvent> {};
// Fired by the TreasureHunt rules with the new treasure carrier (never with none).
class TreasureCarrierCharacterChangeEvent
    : public Event<PvPCharacterStateMachine*, TreasureCarrierCharacterChangeEvent> {};
// Declared with the battle's events; nothing fires or hears it.
class EnterBattleEvent : public Event<bool, EnterBattleEvent> {};

}  // namespace Glimmets::PvP
