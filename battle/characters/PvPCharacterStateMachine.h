#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/characters/rage/RageBarGUI.h"
#include "battle/characters/state/PvPStateMachine.h"
#include "battle/interfaces/SkillTypes.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets {
class BattleStartEvent;
class CollectedBuffUIController;
class FreezeBattleEvent;
struct LevelData;
struct Rival;
}  // namespace Glimmets

namespace engine {
class Collider;
}

namespace Glimmets::PvP {

class GlimmetDeadEvent;
class PvPCharacterCombatController;
class PvPCharacterEvolutionController;
class PvPCharacterHealthController;
class PvPControllerService;
class PvPGlimmetController;
class PvpCharacterBuffController;
class PvpCharacterRageController;
class Skill;

// Every combatant of a battle, whoever drives it: its identity, its creature object and its
// controllers (combat with health, buffs, evolution, rage), death and revive, and the death
// zone's damage while it is outside the safe area. The local player and the bot template derive
// from it. Owns its buff and rage controllers and every timer and listener it starts. Main
// thread only; InitializeWithGlimmet is the only initialisation.
class PvPCharacterStateMachine : public PvPStateMachine {
public:
    enum class PlayerTypes { player = 0, rival = 1, localAI = 2, remoteAI = 3, localML = 4 };

    ~PvPCharacterStateMachine() override;

    SkillTeam CurrentSkillTeam = SkillTeam::ally;
    float MovementVelocity = 0;  // units per second of the last movement step
    bool IsUsingSkill = false;
    std::string UserName;
    std::shared_ptr<const engine::Prefab> AllyDeathParticle;
    std::shared_ptr<const engine::Prefab> EnemyDeathParticle;
    std::shared_ptr<const engine::Prefab> _currentDeathParticle;
    float EvolutionDuration = 5;
    float EvolutionCoolDown = 10;
    engine::Ref<engine::ParticleSystem> ImmunityParticle;
    engine::Ref<engine::ParticleSystem> SickParticle;
    PvP::RageBarGUI RageBarGUI;
    engine::Ref<engine::GameObject> TreasureCaseObject;
    engine::Ref<PvPCharacterCombatController> CombatController;
    engine::Ref<Glimmets::CollectedBuffUIController> CollectedBuffUIController;
    engine::Ref<engine::TextLabel> _nameText;
    int Id = 0;
    int Team = 0;  // 0: against everyone
    PlayerTypes PlayerType = PlayerTypes::player;
    engine::Ref<PvPGlimmetController> GlimmetController;
    std::unique_ptr<PvpCharacterBuffController> BuffController;
    std::unique_ptr<PvpCharacterRageController> RageController;  // none in the tutorial
    engine::Ref<PvP::PvPControllerService> PvPControllerService;
    engine::Ref<PvP::PvPCharacterEvolutionController> PvPCharacterEvolutionController;
    bool IsDead = false;
    float MovementSpeed = 0;
    std::vector<engine::Ref<engine::GameObject>> _disabledObjectsOnDeath;
    engine::Ref<PvP::GlimmetDeadEvent> GlimmetDeadEvent;
    engine::Ref<Glimmets::FreezeBattleEvent> _freezeBattleEvent;
    engine::Ref<Glimmets::BattleStartEvent> _battleStartEvent;
    engine::Tween _deathZoneHealthReductionTween;
    bool IsStunned = false;
    std::function<void(int)> OnSkillUseEvent;  // the local player's skill uses; may be empty

    // Listeners of the battle start and of the freeze.
    virtual void OnBattleStart(bool started) = 0;
    virtual void OnEvolutionUseComplete() = 0;
    virtual void OnEvolutionUse() = 0;
    // Called by the skill when a use is sent, and when its use has ended.
    virtual void OnSkillUse(SkillType skillType) = 0;
    virtual void OnSkillUseComplete() = 0;
    // Sizes the collision shape from the creature's HitboxRadius.
    virtual void SetHitbox() = 0;
    virtual void OnFreezeStateChanged(bool isFrozen) = 0;
    virtual void LockMovementWithStun(float stunDuration) = 0;
    virtual void UnLockMovementWithStun() = 0;
    // Looks up the battle service and the events and subscribes the two listeners; subclasses
    // make their buff and rage controllers after it.
    virtual void GetServices();
    // Builds the character from a creature template and its participant record.
    virtual void InitializeWithGlimmet(const engine::Prefab& glimmet, Rival& rival);
    virtual void SetMovementSpeed(float speed) { MovementSpeed = speed; }
    // The death sequence; subclasses add their own steps around it.
    virtual void OnDeath();
    // A death without damage (reported by the battle server).
    virtual void InstantKill() = 0;
    // The revive sequence; subclasses add their own steps after it.
    virtual void Revive(const engine::Vector3& position);

    // Reads the participant's level stats into health, speed and every skill of every form.
    void SetStats(Rival& rival);
    void InstantiateGlimmet(const engine::Prefab& glimmet);
    void SetSkillVisualByTeam();
    void SetDeathParticleVisualByTeam();
    void SetSpeakingSoundController();
    void DisableObjectsOnDeath();
    void EnableObjectsOnRevive();
    // Entering the safe area stops the death-zone damage; leaving it starts the damage timer.
    void EnterSafeZone();
    void ExitFromSafeZone();
    // Current over maximum health; 0 when the maximum is not positive.
    float GetHealthPercent() const;
    // The end-game message: the rage meter is reset.
    void OnBattleEnd();
    // Moves at the base speed times slowDownPercent (1 restores full speed).
    void OnSlowDown(float slowDownPercent);
    // Whether this client reports the character's health: its own player, its bots, the agent.
    bool IsOwnedLocally() const;
    // The health controller of the combat controller, or null.
    PvPCharacterHealthController* HealthController() const;

    // This character as a T, or null.
    template <class T>
    T* GetType() {
        return dynamic_cast<T*>(this);
    }

    // The safe area is a trigger tagged "SafeZone".
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Update() override;
    void OnDestroy() override;
    // Whether the battle is frozen for this character (frozen until the battle starts).
    bool IsFrozen() const { return frozen_; }
    // "user name (creature name)", for the battle's log lines.
    std::string LogName() const;

protected:
    // The stun has ended: the stun entry leaves the continuous debuffs.
    void EndStun();
    void SetFrozen(bool frozen) { frozen_ = frozen; }

private:
    void WriteSkillStats(Skill& skill, int slot, LevelData& level);
    void SpawnDeathParticle();
    // No trigger fires for a body that reappears outside the safe area: a revive there starts
    // the zone's damage as leaving it does. Nothing without an active safe area.
    void ExitSafeZoneIfOutside();
    // The current map's safe-area trigger; null without a map or death zone.
    static engine::Collider* SafeZoneTrigger();
    // The map's safe area is there but switched off: the storm has stopped for everyone.
    static bool SafeZoneSwitchedOff();
    void ScheduleDeathmatchDrops(PvPCharacterStateMachine& killer);
    void Unsubscribe();

    bool frozen_ = true;
    std::uint64_t freezeToken_ = 0;
    std::uint64_t battleStartToken_ = 0;
};

}  // namespace Glimmets::PvP
