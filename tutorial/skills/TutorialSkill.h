#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/camera/CameraShaker.h"
#include "battle/characters/animation/PvPGlimmetAnimationController.h"
#include "battle/interfaces/SkillTypes.h"
#include "engine/Behaviour.h"
#include "engine/ListenerList.h"
#include "engine/ObjectPool.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/animation/ClipState.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "online/catalogue/PvPGlimmetPersistentData.h"
#include "skills/base/ProjectileSkill.h"
#include "tutorial/effects/TutorialBaseAttackParticle.h"
#include "tutorial/events/TutorialEvents.h"

namespace Glimmets::PvP {
class BaseTelemetry;
}

namespace Glimmets::PvP::Tutorial {

class TutorialCharacterStateMachine;
class TutorialControllerService;
class TutorialTargetingJoystick;

// One skill of a tutorial creature, played on the device alone: aimed, cooled down (not at all
// during the steps that teach the skills), played out and reported straight to its owner's
// combat controller. Kits override the play of a use (SendProjectile). Main thread only; the
// cooldown tween and the delayed shake die with the skill.
class TutorialSkill : public engine::Behaviour {
public:
    static constexpr float MaximumDetectionRange = 12.0f;
    using Targets = std::vector<ITutorialDamageable*>;

    // Editor data.
    CameraShaker::CameraShakeType CameraShakeTypeToSendProjectile =
        CameraShaker::CameraShakeType::none;
    float _sendProjectileCameraShakeDelay = 0;
    std::shared_ptr<const engine::Prefab> AllyAttackParticle;
    std::shared_ptr<const engine::Prefab> EnemyAttackParticle;
    std::vector<engine::Ref<engine::Transform>> SkillShootPoints;
    bool CanMoveUsingSkill = false;
    float _animationSpeed = 2;
    PvP::SkillType SkillType = PvP::SkillType::Basic;
    float Cooldown = 1;
    float Range = 5;
    float Speed = 10;
    float Damage = 10;
    float Radius = 1;
    engine::LayerMask SkillBreakerLayerMask;
    float AnimationDelay = 0.5f;  // normalised clip time of the launch
    std::string AnimationClip;
    bool AutoUseLock = false;
    engine::Ref<engine::ParticleSystem> Particle;  // the cast effect some kits play
    engine::Ref<engine::AudioSource> AudioSource;
    float _audioDelay = 0;
    bool IsSkillRangeChangeable = false;
    engine::Vector3 MapSize{18, 0, 27};

    // Run-time state.
    SkillTeam CurrentSkillVisualByTeam = SkillTeam::ally;
    std::shared_ptr<const engine::Prefab> CurrentAttackParticle;
    float RemainingCooldown = 0;
    bool IsOnCooldown = false;
    engine::ListenerList<> OnCooldownStart;
    engine::ListenerList<> OnCooldownComplete;
    engine::ListenerList<> OnAnimationComplete;
    engine::Ref<TutorialCharacterStateMachine> CharacterStateMachine;
    PvP::SkillUsageData SkillUsageData;
    engine::Ref<TutorialCharacterStateMachine> TargetCharacter;
    engine::LayerMask EnemyLayerMask;
    engine::LayerMask BreakableLayerMask;
    engine::Ref<TutorialTargetingJoystick> TargetingJoystick;
    bool IsActivatedOnce = false;

    virtual void Init(TutorialCharacterStateMachine& owner, const PvPGlimmetSkillData& skillData,
                      SkillTeam skillTeam);
    virtual void BindToTargetingJoystick(TutorialTargetingJoystick& joystick, bool isAutoAttack);
    // The use bookkeeping: movement flag, count, combat, sound, cooldown, the owner's skill state.
    virtual void PrepareSkillUseData();
    // A tap (or the bot): an automatic use; nothing while AutoUseLock is set.
    virtual void Use();
    // A release after a drag.
    virtual void Use(const engine::Vector2& dragVec);
    virtual void Use(const engine::Vector3& attackPos);
    // The kit's play of a use towards a point; the base arms the send shake.
    virtual void SendProjectile(const engine::Vector3& targetPos);
    virtual void GiveDamageToTarget(const Targets& damageables);
    virtual void GiveDamageToTarget(const Targets& damageables, float damage);
    // The stick's value while dragged; then each aim indicator's OnValueChanged(input, Range).
    virtual void OnJoystickValueChanged(const engine::Vector2& input);
    // The stick's release (a use, or a cancel after a drag); then each indicator hides.
    virtual void OnJoystickValueSet(const engine::Vector2& input);

    // The nearest other character on the enemy layers within 12 units, into TargetCharacter.
    bool GetTargetCharacter();
    // 0 during the steps that teach the skills, Cooldown otherwise.
    float CooldownValue() const;
    void EnterCooldown();
    void CompleteCooldown();
    // The end of a use: the owner's OnSkillUseComplete, then OnAnimationComplete.
    void SkillUseCompleted();
    void ShakeCamera(CameraShaker::CameraShakeType type);
    bool IsPlayerSkill() const { return _bindedToJoystick; }
    // An effect back from its throw: to the pool, without this skill's two listeners.
    void OnUsageComplete(TutorialBaseAttackParticle& particle);
    const TutorialSkillStats& StatsInfo() const { return _skillStatsInfo; }

    void OnDestroy() override;

protected:
    // Inits one of the kit's aim indicators with the walls and the range flag and lets the stick
    // drive it; kits call it from Init, after the base, which forgets those of a former Init.
    void DriveTelemetry(PvP::BaseTelemetry* telemetry,
                        const engine::Vector3& mapSize = engine::Vector3(0.0f));
    // Turns the owner to the aim point in 0.1 s, then SendProjectile.
    void UseTowardsTargetPos(const engine::Vector3& aim);
    engine::Vector3 OwnerPosition() const;
    engine::Vector3 OwnerForward() const;
    engine::Vector3 CameraRelative(const engine::Vector2& stick) const;
    // The owner's active form's animation, or null.
    PvPGlimmetAnimationController* OwnerAnimation() const;
    // AnimationClip on the owner's action layer (weight 1) from time 0 at speed (the clip's own
    // when none), launch at AnimationDelay and end at the clip's end; both at once when the
    // form showing lacks the clip, so that a use always completes.
    void PlaySkillClip(std::optional<float> speed, std::function<void()> launch,
                       std::function<void()> end);
    // An action at a normalised time of the skill's clip.
    struct ClipEvent {
        float time = 0;
        std::function<void()> action;
    };
    // The same with any number of events, in the order given for equal times; the end gets the
    // play (empty when the form lacks the clip, where everything runs at once).
    void PlaySkillClip(std::optional<float> speed, std::vector<ClipEvent> events,
                       std::function<void(engine::ClipState&)> end);
    void SetActionLayerWeight(float weight) const;
    // An effect from the pool carrying Damage, with GiveDamageToTarget and OnUsageComplete on
    // it, placed at the pose; null without a template.
    TutorialBaseAttackParticle* TakeEffect(const engine::Vector3& position,
                                           const engine::Quaternion& rotation);
    // The same at shoot point index, facing the owner's way or the point's, thrown at its
    // position plus its facing times Range; null also when the point, or the owner it faces
    // with, is missing.
    TutorialBaseAttackParticle* FireAhead(std::size_t index, Facing facing);

    PvPGlimmetSkillData _skillData;
    engine::Ref<TutorialControllerService> _tutorialControllerService;
    bool _bindedToJoystick = false;

private:
    using Effect = engine::Ref<TutorialBaseAttackParticle>;
    void CountUse();
    void BuildPool();
    Effect CreateEffect();

    TutorialSkillStats _skillStatsInfo;
    engine::Tween _cooldownTween;
    std::unique_ptr<engine::ObjectPool<Effect>> _attackParticlePool;
    std::vector<engine::Ref<engine::GameObject>> _effects;  // every instance, idle or in flight
    std::vector<engine::Ref<PvP::BaseTelemetry>> _telemetries;
};

}  // namespace Glimmets::PvP::Tutorial
