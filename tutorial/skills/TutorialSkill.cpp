/*
 * Runs one skill from input to damage. Init copies the owner's masks, takes the stats and builds
 * the effect pool, so it must come before the rest. A bound joystick then reports drags, which
 * drive the aim indicators, and releases, which may become uses. A use is counted and starts the
 * cooldown; aimed skills also turn the owner and then call SendProjectile, where a kit can play
 * its clip and take effects from the pool. Effects report hits to GiveDamageToTarget and their end
 * to OnUsageComplete, which puts them back.
 */
#include "tutorial/skills/TutorialSkill.h"

#include <limits>

#include "engine/GameObject.h"
#include "engine/math/Vectors.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "foundation/services/FindService.h"
#include "skills/indicators/BaseTelemetry.h"
#include "skills/indicators/VectorTransformHelper.h"
#include "tutorial/characters/TutorialCharacterCombatController.h"
#include "tutorial/characters/TutorialCharacterStateMachine.h"
#include "tutorial/characters/TutorialGlimmetController.h"
#include "tutorial/flow/TutorialController.h"
#include "tutorial/flow/TutorialStates.h"
#include "tutorial/joysticks/TutorialTargetingJoystick.h"
#include "tutorial/scene/TutorialCameraController.h"
#include "tutorial/scene/TutorialControllerService.h"

namespace Glimmets::PvP::Tutorial {
namespace {

constexpr float kTurnSeconds = 0.1f;
// The one-list form, the effects' hit listener.
constexpr void (TutorialSkill::*kGiveDamage)(const TutorialSkill::Targets&) =
    &TutorialSkill::GiveDamageToTarget;

// The steps that teach the skills, during which no skill cools down.
bool TeachesSkills(const PvPState* step) {
    // dynamic_cast gives null for a null step, so having no current step counts as not teaching
    // and the normal cooldown applies.
    return dynamic_cast<const TutorialAutoAttackState*>(step) ||
           dynamic_cast<const TutorialPrimarySkillState*>(step) ||
           dynamic_cast<const TutorialSecondarySkillState*>(step) ||
           dynamic_cast<const TutorialDummyFightState*>(step);
}

}  // namespace

void TutorialSkill::Init(TutorialCharacterStateMachine& owner, const PvPGlimmetSkillData& skillData,
                         SkillTeam skillTeam) {
    CurrentSkillVisualByTeam = skillTeam;
    CharacterStateMachine = &owner;
    if (auto* combat = owner.CombatController.Get()) {
        EnemyLayerMask = combat->EnemyLayerMask;
        BreakableLayerMask = combat->BreakableLayerMask;
    }
    _skillData = skillData;
    _tutorialControllerService = FindService<TutorialControllerService>();
    SkillUsageData = {};
    // A snapshot that CreateEffect hands to each new effect. It has to follow the mask copies
    // above, and a later change of Range, Speed or Radius does not reach it until Init runs again.
    _skillStatsInfo = {
        SkillBreakerLayerMask, EnemyLayerMask, BreakableLayerMask, Range, Speed, Radius};
    CurrentAttackParticle = skillTeam == SkillTeam::ally ? AllyAttackParticle : EnemyAttackParticle;
    BuildPool();
    _telemetries.clear();
}

void TutorialSkill::DriveTelemetry(PvP::BaseTelemetry* telemetry, const engine::Vector3& mapSize) {
    if (!telemetry)
        return;
    telemetry->Init(SkillBreakerLayerMask, IsSkillRangeChangeable, mapSize);
    _telemetries.emplace_back(telemetry);
}

void TutorialSkill::BuildPool() {
    // When Init runs again this replaces the former pool; the instances made for that one stay
    // listed in _effects, so OnDestroy still reaches them.
    _attackParticlePool = std::make_unique<engine::ObjectPool<Effect>>(
        engine::ObjectPool<Effect>::Callbacks{[this] { return CreateEffect(); },
                                              [this](Effect& effect) {
                                                  // CreateEffect returns an empty effect when the
                                                  // template, the owner or its combat controller is
                                                  // missing, so the callbacks must accept one.
                                                  if (!effect)
                                                      return;
                                                  // Set at each take and not at creation, so a reused
                                                  // effect carries the skill's present Damage.
                                                  effect->SetCurrentDamage(Damage);
                                                  effect->gameObject().SetActive(true);
                                              },
                                              [](Effect& effect) {
                                                  if (effect)
                                                      effect->gameObject().SetActive(false);
                                              },
                                              {}},
        true, 10, 10000);
}

TutorialSkill::Effect TutorialSkill::CreateEffect() {
    auto* owner = CharacterStateMachine.Get();
    if (!CurrentAttackParticle || !owner || !owner->CombatController)
        return {};
    engine::GameObject& object = engine::Instantiate(*CurrentAttackParticle);
    // Recorded before the component lookup, so OnDestroy also destroys an instance that turns out
    // to have no effect component.
    _effects.emplace_back(&object);
    auto* effect = object.GetComponent<TutorialBaseAttackParticle>();
    if (effect)
        effect->Init(*owner->CombatController, _skillStatsInfo);
    return effect;
}

TutorialBaseAttackParticle* TutorialSkill::TakeEffect(const engine::Vector3& position,
                                                      const engine::Quaternion& rotation) {
    if (!_attackParticlePool)
        return nullptr;
    Effect effect = _attackParticlePool->Get();
    if (!effect)
        return nullptr;
    // Both listeners are added at each take and removed again in OnUsageComplete. The two places
    // must stay matched, or a reused effect would gather further listeners with every throw.
    effect->OnGiveDamage.Add(this, kGiveDamage);
    effect->OnUsageCompleteEvent.Add(this, &TutorialSkill::OnUsageComplete);
    effect->transform().SetPositionAndRotation(position, rotation);
    return effect.Get();
}

TutorialBaseAttackParticle* TutorialSkill::FireAhead(std::size_t index, Facing facing) {
    auto* owner = CharacterStateMachine.Get();
    if ((facing == Facing::Owner && !owner) || index >= SkillShootPoints.size() ||
        !SkillShootPoints[index])
        return nullptr;
    const engine::Transform& point = *SkillShootPoints[index];
    TutorialBaseAttackParticle* effect =
        TakeEffect(point.position(),
                   facing == Facing::Owner ? owner->transform().rotation() : point.rotation());
    // The goal is worked out from the pose TakeEffect has just set: an effect at (0, 0, 2) facing
    // +z with Range 5 is thrown at (0, 0, 7).
    if (effect)
        effect->ThrowParticle(effect->transform().position() +
                              effect->transform().forward() * Range);
    return effect;
}

void TutorialSkill::OnUsageComplete(TutorialBaseAttackParticle& particle) {
    particle.OnGiveDamage.Remove(this, kGiveDamage);
    particle.OnUsageCompleteEvent.Remove(this, &TutorialSkill::OnUsageComplete);
    if (_attackParticlePool)
        _attackParticlePool->Release(&particle);
}

void TutorialSkill::BindToTargetingJoystick(TutorialTargetingJoystick& joystick,
                                            bool /*isAutoAttack*/) {
    TargetingJoystick = &joystick;
    joystick.Init(*this);
    joystick.OnValueChanged.Add(this, &TutorialSkill::OnJoystickValueChanged);
    joystick.OnValueSet.Add(this, &TutorialSkill::OnJoystickValueSet);
    // This flag marks the skill as the player's: without it the cooldown methods leave the
    // joystick alone, even if TargetingJoystick is set.
    _bindedToJoystick = true;
    joystick.SetSprite(_skillData.SkillSprite);
    joystick.SkillIndex = static_cast<int>(SkillType);
}

void TutorialSkill::PrepareSkillUseData() {
    // Set before CountUse, so the owner's OnCombatEnter and OnSkillUse already find this skill's
    // movement flag in place.
    if (auto* owner = CharacterStateMachine.Get(); owner && owner->CombatController)
        owner->CombatController->MovementActiveOnSkillUse = CanMoveUsingSkill;
    CountUse();
}

void TutorialSkill::CountUse() {
    SkillUsageData.UsageCount += 1;
    auto* owner = CharacterStateMachine.Get();
    if (owner && owner->CombatController)
        owner->CombatController->OnCombatEnter();
    if (auto* audio = AudioSource.Get())
        audio->PlayDelayed(_audioDelay);
    // Comes before the owner is told of the use, so by OnSkillUse the joystick is deactivated and
    // OnCooldownStart has fired.
    EnterCooldown();
    if (owner)
        owner->OnSkillUse(SkillType);
}

void TutorialSkill::Use() {
    if (AutoUseLock)
        return;
    CountUse();
}

// A drag ignores AutoUseLock, which bars only the automatic form.
void TutorialSkill::Use(const engine::Vector2& /*dragVec*/) {
    CountUse();
}

// The base does nothing for a point, not even the bookkeeping; a kit that is to be used this way
// needs an override, such as the one in TutorialProjectileSkill.
void TutorialSkill::Use(const engine::Vector3& /*attackPos*/) {}

void TutorialSkill::SendProjectile(const engine::Vector3& /*targetPos*/) {
    // Copied now, so changing the field during the delay does not alter a shake already on its
    // way.
    const auto type = CameraShakeTypeToSendProjectile;
    engine::Tweens::DelayedCall(*this, _sendProjectileCameraShakeDelay,
                                [this, type] { ShakeCamera(type); });
}

// Effects reach this form through kGiveDamage. A call through a member pointer to a virtual method
// is still virtual, so a kit's override receives the hits.
void TutorialSkill::GiveDamageToTarget(const Targets& damageables) {
    GiveDamageToTarget(damageables, Damage);
}

void TutorialSkill::GiveDamageToTarget(const Targets& damageables, float damage) {
    SkillUsageData.DamageGiven += damage;
    auto* owner = CharacterStateMachine.Get();
    if (owner && owner->CombatController)
        owner->CombatController->GiveDamage(*this, damageables);
}

void TutorialSkill::OnJoystickValueChanged(const engine::Vector2& input) {
    // Remembers that the stick left its centre during this press, which lets the release tell a
    // cancelled drag from a tap.
    if (engine::Vec::Magnitude(input) > 0)
        IsActivatedOnce = true;
    for (const auto& telemetry : _telemetries)
        if (telemetry)
            telemetry->OnValueChanged(input, Range);
}

void TutorialSkill::OnJoystickValueSet(const engine::Vector2& input) {
    // A release at (0.6, 0) is an aimed use. A release at the centre is an automatic use if the
    // stick never moved, and a cancel if it did.
    if (engine::Vec::Magnitude(input) > 0)
        Use(input);
    else if (!IsActivatedOnce)
        Use();
    // Reset after every release; otherwise one drag would make the next tap count as a cancel.
    IsActivatedOnce = false;
    for (const auto& telemetry : _telemetries)
        if (telemetry)
            telemetry->Deactivate();
}

bool TutorialSkill::GetTargetCharacter() {
    // Cleared first, so a search that finds nobody, or has no owner, does not leave the former
    // target behind.
    TargetCharacter = nullptr;
    auto* owner = CharacterStateMachine.Get();
    if (!owner)
        return false;
    const engine::Vector3 origin = owner->transform().position();
    float best = 99999.0f;
    TutorialCharacterStateMachine* kept = nullptr;
    for (engine::Collider* collider :
         engine::Physics::OverlapSphere(origin, MaximumDetectionRange, EnemyLayerMask)) {
        auto* character =
            collider->gameObject().GetComponentInParent<TutorialCharacterStateMachine>();
        // Measured to the collider's own transform, not to its surface or the character's root. Of
        // colliders at 6 and 4 units the one at 4 wins; at equal distances the one listed first
        // stays, because the comparison below is strict.
        const float distance = engine::Vec::Distance(collider->transform().position(), origin);
        if (character && character != owner && distance < best) {
            best = distance;
            kept = character;
        }
    }
    TargetCharacter = kept;
    return kept != nullptr;
}

float TutorialSkill::CooldownValue() const {
    auto* service = _tutorialControllerService.Get();
    auto* steps = service ? service->TutorialController.Get() : nullptr;
    if (steps && TeachesSkills(steps->CurrentState()))
        return 0;
    return Cooldown;
}

void TutorialSkill::EnterCooldown() {
    IsOnCooldown = true;
    // Read once per cooldown and captured below, so a change of tutorial step midway does not
    // alter the one already running.
    const float cooldown = CooldownValue();
    RemainingCooldown = cooldown;
    OnCooldownStart.Fire();
    if (_bindedToJoystick && TargetingJoystick) {
        TargetingJoystick->SetSprite(_skillData.DisabledSkillSprite);
        TargetingJoystick->Deactivate();
    }
    // A use during a running cooldown starts it afresh. Without this the older tween would keep
    // writing RemainingCooldown and end the new cooldown early.
    _cooldownTween.Kill();
    _cooldownTween = engine::Tweens::To<float>(
                         *this, [this] { return RemainingCooldown; },
                         [this](float remaining) { RemainingCooldown = remaining; }, 0.0f, cooldown)
                         .SetEase(engine::Ease::Linear);
    _cooldownTween.OnUpdate([this, cooldown] {
        // The joystick gets the share still to run: 1 second left of 4 gives 0.25. The check on
        // cooldown avoids a division by zero in the teaching steps, where it is 0.
        if (_bindedToJoystick && TargetingJoystick)
            TargetingJoystick->SetCooldown(cooldown > 0 ? RemainingCooldown / cooldown : 0.0f);
    });
    _cooldownTween.OnComplete([this] { CompleteCooldown(); });
}

void TutorialSkill::CompleteCooldown() {
    RemainingCooldown = 0;
    if (_bindedToJoystick && TargetingJoystick) {
        TargetingJoystick->SetSprite(_skillData.SkillSprite);
        TargetingJoystick->Activate();
        TargetingJoystick->OnCooldownComplete();
    }
    // The flag is cleared and the tween killed before the event fires. A listener that uses the
    // skill again at once starts a new tween, and a kill after the event would stop that one.
    IsOnCooldown = false;
    _cooldownTween.Kill();
    OnCooldownComplete.Fire();
}

void TutorialSkill::SkillUseCompleted() {
    if (auto* owner = CharacterStateMachine.Get())
        owner->OnSkillUseComplete();
    OnAnimationComplete.Fire();
}

void TutorialSkill::ShakeCamera(CameraShaker::CameraShakeType type) {
    // Only a skill bound to a joystick shakes the camera, so the uses of other characters' unbound
    // skills leave the player's view still.
    if (!_bindedToJoystick || !_tutorialControllerService)
        return;
    auto* cameras = _tutorialControllerService->CameraController.Get();
    if (cameras && cameras->SelectedCamera)
        cameras->SelectedCamera->Shake(type);
}

void TutorialSkill::UseTowardsTargetPos(const engine::Vector3& aim) {
    auto* owner = CharacterStateMachine.Get();
    if (!owner)
        return;
    // SendProjectile waits for the turn to finish, so the owner faces the point before anything is
    // launched. The point is captured by copy, since the caller's reference may no longer be valid
    // when the tween completes.
    engine::Tweens::LookAt(owner->transform(), aim, kTurnSeconds).OnComplete([this, aim] {
        SendProjectile(aim);
    });
}

engine::Vector3 TutorialSkill::OwnerPosition() const {
    auto* owner = CharacterStateMachine.Get();
    return owner ? owner->transform().position() : engine::Vector3(0.0f);
}

engine::Vector3 TutorialSkill::OwnerForward() const {
    auto* owner = CharacterStateMachine.Get();
    // Falls back to +z and not to a zero vector, so an aim point built from it still lies a full
    // Range away.
    return owner ? owner->transform().forward() : engine::Vector3(0, 0, 1);
}

engine::Vector3 TutorialSkill::CameraRelative(const engine::Vector2& stick) const {
    auto* service = _tutorialControllerService.Get();
    auto* cameras = service ? service->CameraController.Get() : nullptr;
    const engine::Transform* camera =
        cameras && cameras->MainCamera ? &cameras->MainCamera->transform() : nullptr;
    return VectorTransformHelper::CameraRelativeVector2toVector3(camera, stick);
}

PvPGlimmetAnimationController* TutorialSkill::OwnerAnimation() const {
    auto* owner = CharacterStateMachine.Get();
    auto* creature = owner ? owner->GlimmetController.Get() : nullptr;
    return creature ? creature->AnimationController.Get() : nullptr;
}

void TutorialSkill::PlaySkillClip(std::optional<float> speed, std::function<void()> launch,
                                  std::function<void()> end) {
    PlaySkillClip(speed, {{AnimationDelay, std::move(launch)}},
                  [end = std::move(end)](engine::ClipState&) {
                      // The check has to sit inside the wrapper: the wrapping function is never
                      // empty, so the other form would call it even when no end action was given.
                      if (end)
                          end();
                  });
}

void TutorialSkill::PlaySkillClip(std::optional<float> speed, std::vector<ClipEvent> events,
                                  std::function<void(engine::ClipState&)> end) {
    auto* animation = OwnerAnimation();
    engine::ClipState clip;
    if (animation && animation->ActionLayer && animation->AnimationPlayer &&
        animation->AnimationPlayer->HasClip(AnimationClip)) {
        // Nothing in this method lowers the weight again; an end action that wants the layer to
        // fade out has to do so, for example through SetActionLayerWeight.
        animation->ActionLayer->SetWeight(1);
        clip = animation->ActionLayer->Play(AnimationClip, speed, 0);
    }
    if (!clip) {
        // The form showing has no such clip (a skill of another form): the use plays at once.
        for (const ClipEvent& event : events)
            if (event.action)
                event.action();
        // The events above have run in list order whatever their times, so a kit that depends on
        // their sequence must list them by time.
        if (end)
            end(clip);
        return;
    }
    for (ClipEvent& event : events)
        if (event.action)
            clip.AddEvent(*this, event.time, std::move(event.action));
    // Added after the events, so one also timed at 1.0 runs before the end. The lambda is mutable
    // because end takes its captured clip by non-const reference.
    if (end)
        clip.AddEvent(*this, 1.0f, [clip, end = std::move(end)]() mutable { end(clip); });
}

void TutorialSkill::SetActionLayerWeight(float weight) const {
    auto* animation = OwnerAnimation();
    if (animation && animation->ActionLayer)
        animation->ActionLayer->SetWeight(weight);
}

void TutorialSkill::OnDestroy() {
    _cooldownTween.Kill();
    // Dropped before the effects are destroyed, so an OnUsageComplete arriving from then on finds
    // no pool and releases nothing into it.
    _attackParticlePool.reset();
    for (const auto& effect : _effects)
        if (effect)
            engine::Destroy(effect.Get());
    _effects.clear();
}

}  // namespace Glimmets::PvP::Tutorial
