/*
 * Builds a combatant from a creature template and its participant record, then carries it through
 * death and revive. InitializeWithGlimmet fetches the services, creates the creature under this
 * transform and copies the level stats into health, speed and skills. During battle the safe-zone
 * trigger starts and stops one repeating damage timer. OnDeath hides the listed objects and fires
 * the death event; Revive restores health, shows the objects again and tests the safe zone by
 * hand. IsDead links these paths, because trigger exits are ignored while it is set.
 */
#include "battle/characters/PvPCharacterStateMachine.h"

#include <algorithm>
#include <cmath>

#include "battle/arena/MapBase.h"
#include "battle/camera/PvPCameraController.h"
#include "battle/characters/BattleTimers.h"
#include "battle/characters/PvPGlimmetController.h"
#include "battle/characters/buffs/PvpCharacterBuffController.h"
#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "battle/characters/evolution/GlimmetEvolveController.h"
#include "battle/characters/evolution/PvPCharacterEvolutionController.h"
#include "battle/characters/health/PvPCharacterHealthController.h"
#include "battle/characters/player/PvPPlayerStateMachine.h"
#include "battle/characters/rage/PvpCharacterRageController.h"
#include "battle/events/BattleEvents.h"
#include "battle/interfaces/CollectedBuffUIController.h"
#include "battle/interfaces/ICollectableGenerator.h"
#include "battle/interfaces/IDeathZone.h"
#include "battle/interfaces/Skill.h"
#include "battle/scene/PvPCombatController.h"
#include "battle/scene/PvPControllerService.h"
#include "engine/Log.h"
#include "engine/math/Quaternions.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/services/ServiceLocator.h"
#include "online/config/RemoteConfig.h"
#include "online/data/PvpPersistentSceneData.h"

namespace Glimmets::PvP {
namespace {

constexpr const char* kSafeZoneTag = "SafeZone";
constexpr float kDropInterval = 0.25f;
constexpr float kInsideProbe = 0.01f;

// False when no mode is selected, so the mode-specific steps of death and revive are skipped then.
bool IsMode(GameModeType type) {
    const auto& mode = PvpPersistentSceneData::SelectedMode;
    return mode && mode->GameModeType == type;
}

// A skill distance of exactly 1 is written back as 2 and used as 2.
float Distance(float& levelValue) {
    if (levelValue == 1.0f)
        levelValue = 2.0f;
    return levelValue;
}

}  // namespace

// Defined here, where the buff and rage controllers are complete types; their unique_ptr members
// need that to delete them.
PvPCharacterStateMachine::~PvPCharacterStateMachine() = default;

void PvPCharacterStateMachine::GetServices() {
    auto* locator = ServiceLocator::Instance();
    if (!locator)
        return;
    PvPControllerService = locator->Get<PvP::PvPControllerService>();
    GlimmetDeadEvent = locator->Get<PvP::GlimmetDeadEvent>();
    _freezeBattleEvent = locator->Get<FreezeBattleEvent>();
    _battleStartEvent = locator->Get<BattleStartEvent>();
    // Drops the subscriptions of an earlier call, so that calling this twice does not leave two
    // listeners. On the first call both tokens are 0 and nothing is removed.
    Unsubscribe();
    if (_freezeBattleEvent)
        freezeToken_ = _freezeBattleEvent->Subscribe(
            [this](bool frozen) { OnFreezeStateChanged(frozen); }, this);
    if (_battleStartEvent)
        battleStartToken_ =
            _battleStartEvent->Subscribe([this](bool started) { OnBattleStart(started); }, this);
}

void PvPCharacterStateMachine::Unsubscribe() {
    if (_freezeBattleEvent && freezeToken_)
        _freezeBattleEvent->UnSubscribe(freezeToken_);
    if (_battleStartEvent && battleStartToken_)
        _battleStartEvent->UnSubscribe(battleStartToken_);
    // Zeroed tokens mark both listeners as removed, which makes a second call, such as the one
    // from OnDestroy, do nothing.
    freezeToken_ = battleStartToken_ = 0;
}

void PvPCharacterStateMachine::InitializeWithGlimmet(const engine::Prefab& glimmet, Rival& rival) {
    if (_nameText)
        _nameText->SetText(rival.name);
    UserName = rival.name;
    // The order matters: the services must be there for the camera and the team check, and the
    // creature must exist before the evolution, stats and voice steps, which all go through
    // GlimmetController.
    GetServices();
    InstantiateGlimmet(glimmet);
    auto* service = PvPControllerService.Get();
    if (GetType<PvPPlayerStateMachine>() && service && service->CameraController)
        service->CameraController->SetPlayerCameraFollowTarget(transform());
    auto& config = RemoteConfig::GetInstance();
    auto* evolve = GlimmetController ? GlimmetController->GlimmetEvolveController.Get() : nullptr;
    if (evolve) {
        evolve->SetStartLevel(config.GetRemoteIntValue(config.GlimmetStartLevel));
        evolve->Init(*this, *GlimmetController);
        // The evolve controller is initialised in either case; the remote flag decides only
        // whether the character's own evolution controller is started on top of it.
        if (config.GetRemoteBoolValue(config.PlayerEvolveActive) && PvPCharacterEvolutionController)
            PvPCharacterEvolutionController->Init(*this, *evolve);
    }
    SetStats(rival);
    SetHitbox();
    SetSpeakingSoundController();
}

void PvPCharacterStateMachine::InstantiateGlimmet(const engine::Prefab& glimmet) {
    auto& object = engine::Instantiate(glimmet, &transform());
    object.transform().SetLocalPosition(engine::Vector3(0.0f));
    object.transform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    GlimmetController = object.GetComponent<PvPGlimmetController>();
    if (!GlimmetController)
        engine::Log::Error("Creature template without a PvPGlimmetController: " + glimmet.name);
    // The creature joins the objects set in the list, so death hides it and revive shows it with
    // them. It is added even when its controller is missing.
    _disabledObjectsOnDeath.emplace_back(&object);
}

void PvPCharacterStateMachine::SetStats(Rival& rival) {
    // Without level data health, speed, team visuals and skills keep their present values, and the
    // initialisation goes on with the hitbox.
    if (!rival.glimmy || !rival.glimmy->Glimmy || !rival.glimmy->Glimmy->levelData) {
        engine::Log::Error("Participant " + std::to_string(rival.id) + " has no level data");
        return;
    }
    LevelData& level = *rival.glimmy->Glimmy->levelData;
    if (auto* health = HealthController())
        health->SetStartingHealth(level.hp);
    // The cast keeps the fraction: a level speed of 720 becomes 2.4, where integer division would
    // give 2. The result is also stored in PersistentData as the base that OnSlowDown scales.
    const float speed = static_cast<float>(level.speed) / 300.0f;
    MovementSpeed = speed;
    if (GlimmetController)
        GlimmetController->PersistentData.MovementSpeed = speed;
    SetMovementSpeed(speed);
    // Must come before the death particle and the skill loop, since both read the CurrentSkillTeam
    // it sets.
    SetSkillVisualByTeam();
    SetDeathParticleVisualByTeam();
    auto* evolve = GlimmetController ? GlimmetController->GlimmetEvolveController.Get() : nullptr;
    if (!evolve)
        return;
    const auto& skillData = GlimmetController->PersistentData.SkillData;
    for (const auto& form : evolve->GlimmetInGameDatas) {
        if (!form)
            continue;
        for (int slot = 0; slot < static_cast<int>(form->Skills.size()); ++slot) {
            Skill* skill = form->Skills[slot].Get();
            if (!skill)
                continue;
            // A slot beyond the end of the creature's skill data gets default data instead of an
            // out-of-range read.
            const PvPGlimmetSkillData data =
                slot < static_cast<int>(skillData.size()) ? skillData[slot] : PvPGlimmetSkillData{};
            // Init runs first and SetSkillInfo last, when damage, range and the other stats of the
            // slot have been written.
            skill->Init(*this, data, CurrentSkillTeam);
            WriteSkillStats(*skill, slot, level);
            skill->SetSkillInfo();
        }
    }
}

void PvPCharacterStateMachine::WriteSkillStats(Skill& skill, int slot, LevelData& level) {
    struct SlotStats {
        int atk;
        float rds, cd;
        int pa, spd;
        float spr;
        int prj;
        float* dst;
    };
    const SlotStats stats[] = {
        {level.skill1Atk, level.skill1Rds, level.skill1Cd, level.skill1PrjctlPa,
         level.skill1PrjctlSpd, level.skill1AttSpr, level.skill1Prjctl, &level.skill1Dst},
        {level.skill2Atk, level.skill2Rds, level.skill2Cd, level.skill2PrjctlPa,
         level.skill2PrjctlSpd, level.skill2AttSpr, level.skill2Prjctl, &level.skill2Dst},
        {level.skill3Atk, level.skill3Rds, level.skill3Cd, level.skill3PrjctlPa,
         level.skill3PrjctlSpd, level.skill3AttSpr, level.skill3Prjctl, &level.skill3Dst},
    };
    // Level data holds three skills: slots 0 to 2 map to skill1 to skill3, and a form's fourth or
    // later skill reuses the stats of skill3.
    const SlotStats& s = stats[std::clamp(slot, 0, 2)];
    skill.Damage = static_cast<float>(s.atk);
    skill.Radius = s.rds;
    skill.Cooldown = s.cd;
    skill.ProjectilePerAttack = s.pa;
    skill.Speed = static_cast<float>(s.spd) / 300.0f;
    skill.AttackSpread = s.spr;
    skill.DamagePerProjectile = s.prj;
    // dst points into the level record itself, so a distance of 1 is changed to 2 there as well,
    // and later readers of the record see 2.
    skill.Range = Distance(*s.dst);
}

void PvPCharacterStateMachine::SetSkillVisualByTeam() {
    auto* service = PvPControllerService.Get();
    auto* roster = service ? service->CombatController.Get() : nullptr;
    const PvPCharacterStateMachine* local =
        roster && roster->InstantiatedPlayer ? roster->InstantiatedPlayer.Get() : nullptr;
    // The local player may be set up before the roster knows it; it then compares with itself and
    // comes out as an ally.
    if (!local && GetType<PvPPlayerStateMachine>())
        local = this;
    // Team 0 never makes allies: two characters with different ids and team 0 are enemies, while
    // two on team 1 are allies. With no local player known the result is enemy.
    const bool ally = local && (Id == local->Id || (Team != 0 && Team == local->Team));
    CurrentSkillTeam = ally ? SkillTeam::ally : SkillTeam::enemy;
}

void PvPCharacterStateMachine::SetDeathParticleVisualByTeam() {
    _currentDeathParticle =
        CurrentSkillTeam == SkillTeam::enemy ? EnemyDeathParticle : AllyDeathParticle;
}

void PvPCharacterStateMachine::SetSpeakingSoundController() {
    if (!GetType<PvPPlayerStateMachine>() || !GlimmetController)
        return;
    if (auto* voice = GlimmetController->SpeakingSoundController.Get())
        voice->Init(*this);
}

void PvPCharacterStateMachine::DisableObjectsOnDeath() {
    for (const auto& object : _disabledObjectsOnDeath)
        if (object)
            object->SetActive(false);
}

void PvPCharacterStateMachine::EnableObjectsOnRevive() {
    for (const auto& object : _disabledObjectsOnDeath)
        if (object)
            object->SetActive(true);
}

void PvPCharacterStateMachine::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag(kSafeZoneTag))
        EnterSafeZone();
}

void PvPCharacterStateMachine::OnTriggerExit(engine::Collider& other) {
    // A safe area switched off or unloaded is left by everyone at once: that is no way out. Nor
    // is a dead body's going: the revive looks where the character stands again.
    if (!other.gameObject().CompareTag(kSafeZoneTag) || !other.IsInWorld() || IsDead)
        return;
    engine::Log::Warning("Exit Safe Zone Trigger");
    ExitFromSafeZone();
}

void PvPCharacterStateMachine::EnterSafeZone() {
    _deathZoneHealthReductionTween.Kill();
}

void PvPCharacterStateMachine::ExitFromSafeZone() {
    // Stops a timer that is already running, so leaving twice in a row does not double the damage.
    _deathZoneHealthReductionTween.Kill();
    auto* service = PvPControllerService.Get();
    auto* zone = service ? service->DeathZoneController.Get() : nullptr;
    if (!zone)
        return;
    // DamageDelay is read once, when the timer starts, but Damage is read at each tick, so a
    // changed Damage takes effect in a running timer. The ref is tested each time because the
    // timer is bound to this character and not to the zone.
    engine::Ref<IDeathZone> zoneRef = zone;
    // The zone names no dealer: it is never friendly fire, and the last dealer keeps the credit.
    _deathZoneHealthReductionTween =
        BattleTimers::Every(*this, zone->DamageDelay, -1, [this, zoneRef] {
            // No storm while the safe area is switched off (the battle's end, a mode without it).
            if (zoneRef && CombatController && !SafeZoneSwitchedOff())
                CombatController->TakeDamage(zoneRef->Damage, nullptr);
        });
}

PvPCharacterHealthController* PvPCharacterStateMachine::HealthController() const {
    return CombatController ? CombatController->CharacterHealthController.Get() : nullptr;
}

float PvPCharacterStateMachine::GetHealthPercent() const {
    auto* health = HealthController();
    // Written as a negated comparison so that a NaN maximum also gives 0, as zero and negative
    // ones do.
    if (!health || !(health->GetMaxHealth() > 0))
        return 0;
    return health->GetHealth() / health->GetMaxHealth();
}

bool PvPCharacterStateMachine::IsOwnedLocally() const {
    return PlayerType == PlayerTypes::player || PlayerType == PlayerTypes::localAI ||
           PlayerType == PlayerTypes::localML;
}

void PvPCharacterStateMachine::OnBattleEnd() {
    if (RageController)
        RageController->ResetRage();
}

void PvPCharacterStateMachine::OnSlowDown(float slowDownPercent) {
    const float base =
        GlimmetController ? GlimmetController->PersistentData.MovementSpeed : MovementSpeed;
    if (GlimmetController && GlimmetController->AnimationController)
        GlimmetController->AnimationController->SetMovementAnimationSpeed(
            base > base * slowDownPercent ? 0.7f : 1.0f);
    SetMovementSpeed(base * slowDownPercent);
}

void PvPCharacterStateMachine::OnDeath() {
    auto* health = HealthController();
    // With no recorded dealer the character counts as its own killer; the log line, the death
    // event and the drops then all name it.
    PvPCharacterStateMachine* killer =
        health && health->LastDamageDealer ? health->LastDamageDealer.Get() : this;
    DisableObjectsOnDeath();
    if (GlimmetController && _currentDeathParticle)
        SpawnDeathParticle();
    if (health) {
        health->Disable();
        health->DisableHealOverTime();
    }
    // Set before the event is fired, so a listener that reads IsDead finds it true.
    IsDead = true;
    _deathZoneHealthReductionTween.Kill();
    engine::Log::Info(killer == this ? LogName() + " died"
                                     : LogName() + " was killed by " + killer->LogName());
    if (GlimmetDeadEvent)
        GlimmetDeadEvent->Fire(GlimmetDeathInfo{this, killer});
    if (IsMode(GameModeType::Deathmatch))
        ScheduleDeathmatchDrops(*killer);
    if (BuffController)
        BuffController->ResetAllBuffs();
}

void PvPCharacterStateMachine::SpawnDeathParticle() {
    // The parent is this transform and not the creature, which OnDeath has just switched off;
    // under the creature the effect would be hidden too.
    auto& copy = engine::Instantiate(*_currentDeathParticle, &transform());
    copy.transform().SetLocalPosition(engine::Vector3(0.0f));
    copy.transform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    // The copy is destroyed once it has played.
    float lifetime = 0;
    // The slowest system decides: one lasting 1 second whose particles live 2 seconds keeps the
    // copy for 3 seconds.
    for (auto* particle : copy.GetComponentsInChildren<engine::ParticleSystem>())
        lifetime = std::max(lifetime, particle->duration() + particle->startLifetime());
    engine::Destroy(&copy, lifetime);
}

void PvPCharacterStateMachine::ScheduleDeathmatchDrops(PvPCharacterStateMachine& killer) {
    const int collected = CollectedBuffUIController ? CollectedBuffUIController->Count : 0;
    // Half the collected buffs, rounded down, but at least one: 0 gives 1, 5 gives 2 and 9 gives
    // 4. The drops come a quarter second apart, so four of them end 1 second after the death.
    const int drops = std::max(1, collected / 2);
    engine::Ref<PvPCharacterStateMachine> dealer = &killer;
    for (int i = 1; i <= drops; ++i) {
        // The generator, the position and the killer are looked up when the drop is due, not at
        // death; a drop whose killer is gone by then is skipped.
        BattleTimers::After(*this, kDropInterval * static_cast<float>(i), [this, dealer] {
            auto* service = PvPControllerService.Get();
            auto* generator = service ? service->CollectableGenerator.Get() : nullptr;
            if (generator && dealer)
                generator->GenerateBuffCollectable(transform().position(),
                                                   CollectableType::damage_hp, *dealer);
        });
    }
}

std::string PvPCharacterStateMachine::LogName() const {
    const auto* glimmet = GlimmetController.Get();
    return UserName + " (" + (glimmet ? glimmet->PersistentData.GlimmetName : std::string()) + ")";
}

void PvPCharacterStateMachine::Revive(const engine::Vector3& position) {
    // Cleared first, because OnTriggerExit ignores a dead character and would otherwise miss a
    // real exit after the revive.
    IsDead = false;
    engine::Log::Info(LogName() + " revived");
    // Applies to rival and remoteAI, the two types that IsOwnedLocally leaves out.
    if (CombatController && !IsOwnedLocally())
        CombatController->AwaitingOwnerRevive = true;
    transform().SetPositionAndRotation(position, engine::Quaternion(1, 0, 0, 0));
    // Team 2 faces the opposite way from everyone else, turned half round the vertical axis.
    if (Team == 2)
        transform().SetRotation(engine::Quat::Euler(0, 180, 0));
    if (auto* health = HealthController())
        health->Init(*this, true, true);
    if (IsMode(GameModeType::Duel) && CombatController)
        CombatController->SetImmunity(2, ImmunityParticle.Get());
    if (BuffController)
        BuffController->ResetAllBuffs();
    EnableObjectsOnRevive();
    // Has to follow the move above, since it probes the safe area at the character's present
    // position.
    ExitSafeZoneIfOutside();
}

engine::Collider* PvPCharacterStateMachine::SafeZoneTrigger() {
    auto* map = PvpPersistentSceneData::CurrentMap.Get();
    auto* zone = map ? map->DeathZoneCollider.Get() : nullptr;
    return zone ? zone->gameObject().GetComponent<engine::Collider>() : nullptr;
}

bool PvPCharacterStateMachine::SafeZoneSwitchedOff() {
    auto* trigger = SafeZoneTrigger();
    // A map with no trigger at all gives false, so only a trigger that exists and has been taken
    // out of the world pauses the damage.
    return trigger && !trigger->IsInWorld();
}

void PvPCharacterStateMachine::ExitSafeZoneIfOutside() {
    auto* trigger = SafeZoneTrigger();
    if (!trigger || !trigger->IsInWorld())
        return;
    // The mask limits the probe to the trigger's layer; layer 8, for example, gives 256. Other
    // colliders can share that layer, so each hit is compared with the trigger itself.
    const int mask = 1 << trigger->gameObject().layer();
    for (engine::Collider* found :
         engine::Physics::OverlapSphere(transform().position(), kInsideProbe, mask))
        if (found == trigger)
            return;
    ExitFromSafeZone();
}

void PvPCharacterStateMachine::EndStun() {
    IsStunned = false;
    if (BuffController)
        BuffController->RemoveContinuousDamageDeBuff(ContinuousDamageTypes::Stun, 0);
}

void PvPCharacterStateMachine::Update() {
    PvPStateMachine::Update();
    if (RageController)
        RageController->Tick();
}

void PvPCharacterStateMachine::OnDestroy() {
    // The timer and both listeners call back into this object, so they are removed before it goes
    // away.
    _deathZoneHealthReductionTween.Kill();
    Unsubscribe();
}

}  // namespace Glimmets::PvP
