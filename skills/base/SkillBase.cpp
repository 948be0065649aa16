/*
 * Carries a skill use from input to completion. A joystick or a direct call reaches one of the Use
 * forms, whose hook picks a target and calls PrepareSkillUseData; that opens a numbered use, sends
 * it and starts the cooldown. The echo arrives in SendProjectile, which claims the number and lets
 * the kit play it, with effects taken from the pool and hits forwarded to the owner's combat
 * controller. SkillUseCompleted or CancelUse closes the use. Init must come before SetSkillInfo,
 * which copies the layer masks, and both before the first effect is created.
 */
#include "skills/base/SkillBase.h"

#include "battle/arena/MapBase.h"
#include "battle/camera/PvPCameraController.h"
#include "battle/characters/BattleTimers.h"
#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/characters/PvPGlimmetController.h"
#include "battle/characters/buffs/PvpCharacterBuffController.h"
#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "battle/characters/health/PvPCharacterHealthController.h"
#include "battle/interfaces/TargetingJoystick.h"
#include "battle/scene/PvPCombatController.h"
#include "battle/scene/PvPControllerService.h"
#include "battle/sync/PvpSocketController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/math/Vectors.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "foundation/services/ServiceLocator.h"
#include "online/data/PvpPersistentSceneData.h"
#include "skills/effects/AttackParticlePool.h"
#include "skills/effects/BaseAttackParticle.h"
#include "skills/indicators/BaseTelemetry.h"

namespace Glimmets::PvP {
namespace {

constexpr const char* kTestScene = "TestScene";
constexpr float kNoTarget = 99999.0f;
// How far past its range an echoed target may lie.
constexpr float kReachSlack = 1.0f;

bool InTestScene() {
    auto* scene = engine::Engine::Current().scenes().GetActiveScene();
    return scene && scene->name() == kTestScene;
}

}  // namespace

SkillBase::SkillBase() = default;
SkillBase::~SkillBase() = default;

void SkillBase::Init(PvPCharacterStateMachine& owner, const PvPGlimmetSkillData& skillData,
                     SkillTeam team) {
    CurrentSkillVisualByTeam = team;
    CharacterStateMachine = &owner;
    _skillData = skillData;
    if (auto* combat = owner.CombatController.Get()) {
        EnemyLayerMask = combat->EnemyLayerMask;
        BreakableLayerMask = combat->BreakableLayerMask;
    }
    auto* locator = ServiceLocator::Instance();
    PvpControllerService = locator ? locator->Get<PvPControllerService>() : nullptr;
    SkillUsageData = {};
    const bool tutorial = PvpControllerService && PvpControllerService->IsTutorial;
    // Halving and adding one turns a 20 by 30 map into a MapSize of 11 and 16. In the tutorial or
    // without a current map the field keeps its earlier value.
    if (auto* map = PvpPersistentSceneData::CurrentMap.Get(); map && !tutorial)
        MapSize = {map->MapSize.x * 0.5f + 1, 0, map->MapSize.y * 0.5f + 1};
    // Needs the team and PvpControllerService set above, because RedParticles reads the service to
    // decide whether the variants are swapped.
    CurrentAttackParticle = GetCurrentSkillVisualByTeam(AllyAttackParticle, EnemyAttackParticle);
    BuildPool();
    for (const auto& telemetry : Telemetries)
        if (telemetry)
            telemetry->Init(SkillBreakerLayerMask, IsSkillRangeChangeable,
                            telemetry->UsesMapSize() ? MapSize : engine::Vector3(0.0f));
    ListenToOwner(owner);
}

void SkillBase::SetSkillInfo() {
    auto info = std::make_shared<PvP::SkillStatsInfo>();
    info->SkillBreakerLayerMask = SkillBreakerLayerMask;
    info->EnemyLayerMask = EnemyLayerMask;
    info->AttackRange = Range;
    info->AttackSpeed = Speed;
    info->DamageRadius = Radius;
    info->BreakableLayerMask = BreakableLayerMask;
    info->Skill = this;
    _skillStatsInfo = std::move(info);
    CurrentCooldownWithBuff();
}

void SkillBase::BuildPool() {
    pool_ = std::make_unique<PvP::AttackParticlePool>(PvP::AttackParticlePool::Callbacks{
        [this] { return CreateEffect(); },
        [this](BaseAttackParticle& effect) {
            // Set when the effect is handed out rather than in CreateEffect, so a reused effect
            // carries the owner's present damage buff.
            effect.SetCurrentDamage(DamageWithBuff());
            effect.gameObject().SetActive(true);
        },
        [](BaseAttackParticle& effect) { effect.gameObject().SetActive(false); }});
}

BaseAttackParticle* SkillBase::CreateEffect() {
    auto* combat = OwnerCombat();
    if (!CurrentAttackParticle || !combat)
        return nullptr;
    auto* roster = PvpControllerService ? PvpControllerService->CombatController.Get() : nullptr;
    engine::Transform* parent = roster ? roster->SkillParent.Get() : nullptr;
    auto& object = engine::Instantiate(*CurrentAttackParticle, parent);
    auto* effect = object.GetComponent<BaseAttackParticle>();
    if (!effect) {
        engine::Log::Error("Effect template without an attack effect: " +
                           CurrentAttackParticle->name);
        // The instance has already been created, so it has to be destroyed here or it would stay
        // in the scene unused.
        engine::Destroy(&object);
        return nullptr;
    }
    effect->Init(*combat, _skillStatsInfo);
    return effect;
}

// Handlers are added at each taking and removed in OnUsageComplete, which finds their tokens in
// wired_. Without the removal a reused effect would report a hit again for each earlier time it
// was taken.
BaseAttackParticle* SkillBase::TakeEffect() {
    BaseAttackParticle* effect = pool_ ? pool_->Get() : nullptr;
    if (!effect)
        return nullptr;
    Wiring wiring;
    wiring.effect = effect;
    wiring.damage =
        effect->OnGiveDamage.Add([this](const Report& list) { GiveDamageToTarget(list); }, this);
    wiring.secondary = effect->OnSecondaryAttackDamage.Add(
        [this](const Report& list) { OnSecondaryDamage(list); }, this);
    wiring.complete = effect->OnUsageCompleteEvent.Add(
        [this](BaseAttackParticle& e) { OnUsageComplete(e); }, this);
    wired_.push_back(wiring);
    return effect;
}

void SkillBase::OnUsageComplete(BaseAttackParticle& effect) {
    if (pool_)
        pool_->Release(effect);
    std::erase_if(wired_, [&effect](const Wiring& w) {
        // Entries for other effects stay while those live; ones whose effect has been destroyed
        // are dropped on the way, so wired_ does not gather dead references.
        if (w.effect != &effect)
            return !w.effect;
        effect.OnGiveDamage.Remove(w.damage);
        effect.OnSecondaryAttackDamage.Remove(w.secondary);
        effect.OnUsageCompleteEvent.Remove(w.complete);
        return true;
    });
}

void SkillBase::ListenToOwner(PvPCharacterStateMachine& owner) {
    // A repeated Init would otherwise leave two sets of handlers, with the tokens of the first
    // overwritten.
    StopListeningToOwner();
    listenedOwner_ = &owner;
    deathWatch_.Start(*this, owner, [this] { OnOwnerDeath(); });
    // The health event closes the open use, while the death watch above calls the kit's
    // OnOwnerDeath hook; the two are independent.
    if (auto* health = owner.HealthController())
        deathToken_ = health->OnDeath.Add([this] { CancelUse(); }, this);
    if (auto* buffs = owner.BuffController.get())
        stunToken_ = buffs->OnContinuousDamageAdded.Add(
            [this](const PvpCharacterBuffController::BuffPtr& buff) {
                if (buff && buff->ContinuousDamageType == ContinuousDamageTypes::Stun)
                    CancelUse();
            },
            this);
}

void SkillBase::StopListeningToOwner() {
    // The owner may be gone already; then there is nothing to remove from, and the tokens are just
    // cleared.
    auto* owner = listenedOwner_.Get();
    if (auto* health = owner ? owner->HealthController() : nullptr)
        health->OnDeath.Remove(deathToken_);
    if (auto* buffs = owner ? owner->BuffController.get() : nullptr)
        buffs->OnContinuousDamageAdded.Remove(stunToken_);
    listenedOwner_.Reset();
    deathToken_ = stunToken_ = 0;
    deathWatch_.Stop();
}

void SkillBase::BindToTargetingJoystick(PvP::TargetingJoystick& joystick, bool) {
    TargetingJoystick = &joystick;
    joystick.Init(*this);
    changedToken_ = joystick.OnValueChanged.Add(
        [this](engine::Vector2 input) { OnJoystickValueChanged(input); }, this);
    setToken_ =
        joystick.OnValueSet.Add([this](engine::Vector2 input) { OnJoystickValueSet(input); }, this);
    _bindedToJoystick = true;
    joystick.SetSprite(_skillData.SkillSprite);
    joystick.SkillIndex = static_cast<int>(SkillType);
}

void SkillBase::UnBindToTargetingJoystick() {
    if (auto* joystick = TargetingJoystick.Get()) {
        joystick->OnValueChanged.Remove(changedToken_);
        joystick->OnValueSet.Remove(setToken_);
    }
    changedToken_ = setToken_ = 0;
    TargetingJoystick.Reset();
    _bindedToJoystick = false;
}

void SkillBase::OnJoystickValueChanged(const engine::Vector2& input) {
    if (engine::Vec::Magnitude(input) > 0)
        IsActivatedOnce = true;
    for (const auto& telemetry : Telemetries)
        if (telemetry)
            telemetry->OnValueChanged(input, Range);
}

// A release has three outcomes: a deflected stick uses the skill along the drag, a stick moved and
// brought back to zero cancels, and a plain tap uses it automatically. IsActivatedOnce tells the
// last two apart, since both release at zero.
void SkillBase::OnJoystickValueSet(const engine::Vector2& input) {
    if (engine::Vec::Magnitude(input) != 0) {
        Use(input);
    } else if (IsActivatedOnce) {
        IsActivatedOnce = false;
        return;
    } else {
        Use();
    }
    IsActivatedOnce = false;
    for (const auto& telemetry : Telemetries)
        if (telemetry)
            telemetry->Deactivate();
}

bool SkillBase::RefusedWhileCooling() const {
    return IsOnCooldown;
}

void SkillBase::Use() {
    if (RefusedWhileCooling())
        return;
    OnUse();
    AfterUse();
}

void SkillBase::Use(const engine::Vector2& dragVec) {
    if (!RefusedWhileCooling())
        OnUse(dragVec);
}

void SkillBase::Use(const engine::Vector3& attackPos) {
    if (!RefusedWhileCooling())
        OnUse(attackPos);
}

void SkillBase::Use(engine::Transform& target) {
    if (!RefusedWhileCooling())
        OnUse(target);
}

void SkillBase::PrepareSkillUseData(int skillIndex, const engine::Vector3& targetPos) {
    auto* owner = CharacterStateMachine.Get();
    auto* combat = OwnerCombat();
    // Without an owner or its combat controller nothing happens, not even a cooldown.
    if (!owner || !combat)
        return;
    // The previous use's fail-safe is dropped first; raising lastUse_ then makes a late clip end
    // of that use fall through SkillUseCompleted.
    _skillCompleteCheckTween.Kill();
    _isAnimationCompletedEventFired = false;
    const int use = ++lastUse_;
    useOpen_ = true;
    // Marks the number for the next SendProjectile. It is set before the send and before
    // ProcessSkillInfo, which in the test scene plays the use within this call.
    awaitingEcho_ = use;
    const bool testScene = InTestScene();
    if (!testScene)
        SendUse(skillIndex, targetPos);
    combat->MovementActiveOnSkillUse = CanMoveUsingSkill;
    if (!testScene)
        SkillUsageData.UsageCount += 1;
    combat->OnCombatEnter();
    if (auto* audio = AudioSource.Get())
        audio->PlayDelayed(_audioDelay);
    if (!PvpControllerService || !PvpControllerService->SkillCoolDownDeactive)
        EnterCooldown();
    owner->OnSkillUse(SkillType);
    if (testScene) {
        SkillInfoCommand record;
        record.u = 1;
        record.r = 1;
        record.skillIndex = skillIndex;
        record.startPosX = owner->transform().position().x;
        record.startPosZ = owner->transform().position().z;
        record.targetPosX = targetPos.x;
        record.targetPosZ = targetPos.z;
        combat->ProcessSkillInfo(record);
        return;
    }
    // Closes the use if neither a clip end nor a cancel has done so in time, for instance when the
    // datagram or its echo is lost. The captured number keeps it from touching a newer use.
    _skillCompleteCheckTween = engine::Tweens::DelayedCall(
        *this, kFailSafeSeconds, [this, use] { SkillUseCompleted(use); }, true);
}

void SkillBase::SendUse(int skillIndex, const engine::Vector3& targetPos) {
    auto* sync = PvpControllerService ? PvpControllerService->SocketController.Get() : nullptr;
    if (sync)
        sync->SendSkillInfoUDP(CharacterStateMachine->Id, skillIndex, OwnerPosition(), targetPos);
}

// With use 5 sent and waiting, the first echo takes 5 and the next one opens 6. An echo that
// arrives after 5 was closed still takes 5 without reopening it, so its clip end completes
// nothing.
int SkillBase::ClaimUse() {
    if (awaitingEcho_ != 0) {
        const int use = awaitingEcho_;
        awaitingEcho_ = 0;
        return use;
    }
    useOpen_ = true;
    _isAnimationCompletedEventFired = false;
    return ++lastUse_;
}

void SkillBase::SendProjectile(const engine::Vector3& targetPos) {
    // Comes before PlayUse, because the kit's clip events take their number from PlayingUse.
    playingUse_ = ClaimUse();
    const engine::Vector3 target = ClampToReach(targetPos);
    const CameraShakeType shake = CameraShakeTypeToSendProjectile;
    BattleTimers::After(*this, _sendProjectileCameraShakeDelay,
                        [this, shake] { ShakeCamera(shake); });
    PlayUse(target);
}

engine::Vector3 SkillBase::ClampToReach(const engine::Vector3& target) const {
    const engine::Vector3 from = engine::Vec::Flatten(OwnerPosition());
    const engine::Vector3 flat = engine::Vec::Flatten(target);
    const float reach = Range + kReachSlack;
    // With Range 5 the reach is 6: a target 5.5 away is kept, one 10 away is pulled in to 6 along
    // the same line.
    if (engine::Vec::Distance(from, flat) <= reach)
        return flat;
    return from + engine::Vec::Normalized(flat - from) * reach;
}

void SkillBase::SkillUseCompleted(int use) {
    if (use != lastUse_ || !useOpen_)
        return;
    // Closed before the owner and the listeners are told, so that a nested call for the same use
    // returns at the check above.
    useOpen_ = false;
    _skillCompleteCheckTween.Kill();
    _isAnimationCompletedEventFired = true;
    if (auto* owner = CharacterStateMachine.Get())
        owner->OnSkillUseComplete();
    OnAnimationComplete.Fire();
}

// Clears IsUsingSkill directly rather than through OnSkillUseComplete, and leaves
// OnAnimationComplete unfired, so listeners do not take an interrupted use for a finished one.
void SkillBase::CancelUse() {
    if (!useOpen_)
        return;
    useOpen_ = false;
    _skillCompleteCheckTween.Kill();
    if (auto* owner = CharacterStateMachine.Get())
        owner->IsUsingSkill = false;
}

// An empty report means the effect hit nothing: it picks the explosion shake but is still passed
// on to the combat controller.
void SkillBase::GiveDamageToTarget(const Report& list) {
    ShakeCamera(list.empty() ? CameraShakeTypeToExplode : CameraShakeTypeToDamage);
    if (auto* combat = OwnerCombat())
        combat->GiveDamage(*this, list, DamageWithBuff(), &ContinuousDamageInfo);
}

void SkillBase::GiveDamageToTarget(const Report& list, float damage, CameraShakeType shakeType) {
    ShakeCamera(shakeType);
    if (auto* combat = OwnerCombat())
        combat->GiveDamage(*this, list, damage, nullptr);
}

void SkillBase::ResetSkill() {
    // The joystick is looked up when the delay ends, so one unbound in the meantime is left alone.
    engine::Tweens::DelayedCall(
        *this, kResetDelay,
        [this] {
            for (const auto& telemetry : Telemetries)
                if (telemetry)
                    telemetry->Deactivate();
            if (auto* joystick = TargetingJoystick.Get())
                joystick->Reset();
        },
        true);
}

bool SkillBase::GetTargetCharacter(float range) {
    // Cleared first so that a failed search leaves no earlier target behind.
    TargetCharacter.Reset();
    auto* owner = CharacterStateMachine.Get();
    if (!owner)
        return false;
    const engine::Vector3 position = owner->transform().position();
    float best = kNoTarget;
    engine::Transform* found = nullptr;
    for (engine::Collider* collider :
         engine::Physics::OverlapSphere(position, range, EnemyLayerMask)) {
        auto* character = collider->gameObject().GetComponentInParent<PvPCharacterStateMachine>();
        if (character == owner)
            continue;
        // Team 0 is hostile to everyone: an owner of team 1 may target teams 0 and 2 but not 1,
        // and an owner of team 0 may target others of team 0. A collider without a character
        // qualifies too.
        const bool qualifies = !character || character->Team == 0 || character->Team != owner->Team;
        const float distance = engine::Vec::Distance(collider->transform().position(), position);
        if (qualifies && distance < best) {
            best = distance;
            found = &collider->transform();
        }
    }
    TargetCharacter = found;
    return found != nullptr;
}

void SkillBase::ShakeCamera(CameraShakeType type) const {
    if (!_bindedToJoystick || type == CameraShakeType::none)
        return;
    auto* cameras = PvpControllerService ? PvpControllerService->CameraController.Get() : nullptr;
    if (cameras)
        cameras->ShakeSelectedCamera(type);
}

bool SkillBase::RedParticles() const {
    return PvpControllerService && PvpControllerService->IsPlayerRedParticle;
}

PvPCharacterCombatController* SkillBase::OwnerCombat() const {
    auto* owner = CharacterStateMachine.Get();
    return owner ? owner->CombatController.Get() : nullptr;
}

PvPCharacterAnimationController* SkillBase::OwnerAnimation() const {
    auto* owner = CharacterStateMachine.Get();
    auto* glimmet = owner ? owner->GlimmetController.Get() : nullptr;
    return glimmet ? glimmet->AnimationController.Get() : nullptr;
}

// Falls back to the skill's own transform, so that callers need no check for a missing owner.
engine::Vector3 SkillBase::OwnerPosition() const {
    auto* owner = CharacterStateMachine.Get();
    return owner ? owner->transform().position() : transform().position();
}

engine::Transform* SkillBase::MainCameraTransform() const {
    auto* cameras = PvpControllerService ? PvpControllerService->CameraController.Get() : nullptr;
    auto* camera = cameras ? cameras->MainCamera.Get() : nullptr;
    return camera ? &camera->transform() : nullptr;
}

void SkillBase::OnDestroy() {
    // Timers and listeners go before the pool, so that none of them can call into a skill whose
    // pool is gone.
    _cooldownTween.Kill();
    _skillCompleteCheckTween.Kill();
    StopListeningToOwner();
    UnBindToTargetingJoystick();
    pool_.reset();
}

}  // namespace Glimmets::PvP
