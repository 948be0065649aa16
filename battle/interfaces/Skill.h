#pragma once

#include "battle/interfaces/SkillTypes.h"
#include "engine/Behaviour.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/LayerMask.h"

namespace Glimmets {
struct PvPGlimmetSkillData;
}

namespace Glimmets::PvP {

class PvPCharacterStateMachine;
class TargetingJoystick;

// What a battle character needs of one of its creature's skills. The skill kits derive from it;
// the character writes the level stats (the public numbers below) after Init and then calls
// SetSkillInfo. Main thread only.
class Skill : public engine::Behaviour {
public:
    // Editor data.
    PvP::SkillType SkillType = PvP::SkillType::Basic;
    PvP::ContinuousDamageInfo ContinuousDamageInfo;
    bool CanMoveUsingSkill = false;
    // The layers whose colliders stop this skill's effects and aim lines (walls).
    engine::LayerMask SkillBreakerLayerMask;

    // Level stats, written by the character's SetStats.
    float Cooldown = 0;
    float Range = 0;
    float Speed = 0;
    float Damage = 0;
    float Radius = 0;
    int ProjectilePerAttack = 0;
    float AttackSpread = 0;
    int DamagePerProjectile = 0;

    // Run-time state.
    engine::Ref<PvPCharacterStateMachine> CharacterStateMachine;
    PvP::SkillUsageData SkillUsageData;  // fresh at every Init
    bool IsOnCooldown = false;
    float RemainingCooldown = 0;
    float CooldownWithBuff = 0;  // the cooldown after buffs, in seconds
    // The auto-target, or the target a bot brain chose.
    engine::Ref<engine::Transform> TargetCharacter;

    // Raised when a cooldown starts and when it completes.
    engine::ListenerList<> OnCooldownStart;
    engine::ListenerList<> OnCooldownComplete;
    // Raised when a use has ended (its clip, or the fail-safe on the deciding client).
    engine::ListenerList<> OnAnimationComplete;
    // Declared for listeners that want the remaining seconds; no skill raises it.
    engine::ListenerList<float> OnRemainingCooldownSet;

    // Binds the skill to its owner for the battle; the stats are written after it.
    virtual void Init(PvPCharacterStateMachine& owner, const PvPGlimmetSkillData& skillData,
                      SkillTeam team) = 0;
    // Snapshots the stats for the effects; called after the stats are written.
    virtual void SetSkillInfo() = 0;
    // An automatic use at the skill's chosen target (a tap, or a bot).
    virtual void Use() = 0;
    // The other ways a use is decided: a joystick release, a bot's aim point, a chosen target.
    // Nothing by default; the skill layer sends the use.
    virtual void Use(const engine::Vector2& /*dragVec*/) {}
    virtual void Use(const engine::Vector3& /*attackPos*/) {}
    virtual void Use(engine::Transform& /*target*/) {}
    // The local player's skills only: listen to the joystick and show the skill on it.
    virtual void BindToTargetingJoystick(TargetingJoystick& joystick, bool isAutoAttack) = 0;
    // Stops listening to the joystick; the skill keeps its joystick reference.
    virtual void UnBindToTargetingJoystick() = 0;
    // At the owner's death: the aim indicators and the joystick are reset a little later.
    virtual void ResetSkill() = 0;
    // The joystick shows the skill as usable again (a stun ended).
    virtual void AvailableSkillVisual() = 0;
    // The joystick shows the skill as unusable and any running cooldown is cancelled.
    virtual void NonAvailableSkillVisual() = 0;
    // Plays one echoed use towards a point of the ground plane.
    virtual void SendProjectile(const engine::Vector3& targetPos) = 0;
};

}  // namespace Glimmets::PvP
