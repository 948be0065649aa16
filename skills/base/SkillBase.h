#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/camera/CameraShaker.h"
#include "battle/interfaces/Skill.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "online/catalogue/PvPGlimmetPersistentData.h"
#include "skills/base/OwnerDeathWatch.h"
#include "skills/base/SkillStatsInfo.h"

namespace Glimmets::PvP {

class AttackParticlePool;
class BaseAttackParticle;
class BaseTelemetry;
class IDamageable;
class PvPCharacterAnimationController;
class PvPCharacterCombatController;
class PvPControllerService;

// What every creature skill inherits: the stats, the cooldown with its buff arithmetic, aiming
// from a targeting joystick, the sending of a use as a skill datagram, the pool of attack
// effects, the forwarding of hits to the owner's combat controller, camera shakes and the usage
// statistics. A kit overrides only the play of an echoed use (PlayUse) and, on the aiming side,
// the hooks of the four Use forms.
//
// Each use has a number. Only the newest use completes, and once: a late clip end or fail-safe of
// an older use, or of a use that the owner's death or stun cut short, does nothing. The pool, its
// effects, the timers and the listeners the skill starts die with it. Main thread only.
class SkillBase : public Skill {
public:
    static constexpr float MaximumDetectionRange = 12.0f;
    static constexpr float kFailSafeSeconds = 3.0f;  // unscaled
    static constexpr float kResetDelay = 2.0f;       // unscaled

    using Report = std::vector<IDamageable*>;

    // Editor data.
    CameraShakeType CameraShakeTypeToDamage = CameraShakeType::none;
    CameraShakeType CameraShakeTypeToSendProjectile = CameraShakeType::none;
    CameraShakeType CameraShakeTypeToExplode = CameraShakeType::none;
    float _sendProjectileCameraShakeDelay = 0;
    std::shared_ptr<const engine::Prefab> AllyAttackParticle;
    std::shared_ptr<const engine::Prefab> EnemyAttackParticle;
    std::vector<engine::Ref<engine::Transform>> SkillShootPoints;
    float _animationSpeed = 2;
    float AnimationDelay = 0.5f;                   // normalised clip time of the launch
    std::string AnimationClip;                     // a clip of the form's animation player
    engine::Ref<engine::AudioSource> AudioSource;  // may be empty
    float _audioDelay = 0;
    bool IsSkillRangeChangeable = false;
    std::vector<engine::Ref<BaseTelemetry>> Telemetries;

    // Run-time state.
    SkillTeam CurrentSkillVisualByTeam = SkillTeam::ally;
    std::shared_ptr<const engine::Prefab> CurrentAttackParticle;
    engine::Vector3 MapSize{0.0f};  // half the map's size plus one on x and z
    engine::LayerMask EnemyLayerMask;
    engine::LayerMask BreakableLayerMask;
    engine::Ref<PvP::TargetingJoystick> TargetingJoystick;  // while bound
    bool IsActivatedOnce = false;
    PvPGlimmetSkillData _skillData;
    engine::Ref<PvPControllerService> PvpControllerService;

    SkillBase();
    ~SkillBase() override;

    // Skill.
    void Init(PvPCharacterStateMachine& owner, const PvPGlimmetSkillData& skillData,
              SkillTeam team) override;
    void SetSkillInfo() override;
    void BindToTargetingJoystick(PvP::TargetingJoystick& joystick, bool isAutoAttack) override;
    // Stops listening and forgets the joystick, so this skill never writes to it again.
    void UnBindToTargetingJoystick() override;
    void ResetSkill() override;
    void AvailableSkillVisual() override;
    void NonAvailableSkillVisual() override;
    // An echoed use, on every client: the target is clamped to Range + 1 from the owner, the play
    // shake is armed, then the kit plays it.
    void SendProjectile(const engine::Vector3& targetPos) final;
    // A use is refused while cooling; otherwise the form's hook decides the target.
    void Use() final;
    void Use(const engine::Vector2& dragVec) final;
    void Use(const engine::Vector3& attackPos) final;
    void Use(engine::Transform& target) final;

    // Cooldown less the owner's cooldown buff, worked out anew and kept in CooldownWithBuff
    // (which the skill also refreshes at every step of a cooldown); damage plus the owner's
    // damage buff.
    float CurrentCooldownWithBuff();
    float DamageWithBuff() const;

    // Sends one use (or, in "TestScene", plays it at once) and starts its cooldown and fail-safe.
    void PrepareSkillUseData(int skillIndex, const engine::Vector3& targetPos);
    // An effect's hit report: the shake, then the owner's GiveDamage with the skill's damage.
    void GiveDamageToTarget(const Report& list);
    void GiveDamageToTarget(const Report& list, float damage, CameraShakeType shakeType);
    // An effect has finished: back to the pool.
    void OnUsageComplete(BaseAttackParticle& effect);

    void OnJoystickValueChanged(const engine::Vector2& input);
    void OnJoystickValueSet(const engine::Vector2& input);
    void EnterCooldown();
    void CompleteCooldown();

    // The nearest enemy collider within range, into TargetCharacter.
    bool GetTargetCharacter(float range);
    void SetAttackTargetDirectly(engine::Transform* target) { TargetCharacter = target; }
    // Ends the newest use (nothing when it has ended already).
    void SkillUseCompleted() { SkillUseCompleted(lastUse_); }
    // Ends that use when it is still the newest and open.
    void SkillUseCompleted(int use);
    bool IsPlayerSkill() const { return _bindedToJoystick; }
    // Only a bound skill shakes the battle camera.
    void ShakeCamera(CameraShakeType type) const;

    // The ally or the enemy variant for this skill's team (swapped with IsPlayerRedParticle).
    template <class T>
    const T& GetCurrentSkillVisualByTeam(const T& ally, const T& enemy) const {
        return (CurrentSkillVisualByTeam == SkillTeam::ally) != RedParticles() ? ally : enemy;
    }

    const std::shared_ptr<const PvP::SkillStatsInfo>& StatsInfo() const { return _skillStatsInfo; }
    PvP::AttackParticlePool* AttackParticlePool() const { return pool_.get(); }
    // The number of the use being played, for its clip events.
    int PlayingUse() const { return playingUse_; }
    bool IsUseOpen() const { return useOpen_; }
    bool IsAnimationCompleted() const { return _isAnimationCompletedEventFired; }

    void OnDestroy() override;

protected:
    // The aiming of each Use form; nothing in the base.
    virtual void OnUse() {}
    virtual void OnUse(const engine::Vector2& /*dragVec*/) {}
    virtual void OnUse(const engine::Vector3& /*attackPos*/) {}
    virtual void OnUse(engine::Transform& /*target*/) {}
    // Runs after OnUse() once an automatic use was accepted; nothing in the base.
    virtual void AfterUse() {}
    // The kit's play of an echoed use at its (clamped) target; nothing in the base.
    virtual void PlayUse(const engine::Vector3& /*targetPos*/) {}
    // An effect's second hit report (OnSecondaryAttackDamage) while it is out of the pool;
    // nothing in the base.
    virtual void OnSecondaryDamage(const Report& /*list*/) {}
    // The battle's GlimmetDeadEvent named the owner; nothing in the base.
    virtual void OnOwnerDeath() {}

    // The owner died or was stunned: the open use ends without completing.
    void CancelUse();
    // An effect from the pool with this skill's two handlers on it; null without a template.
    BaseAttackParticle* TakeEffect();
    PvPCharacterCombatController* OwnerCombat() const;
    PvPCharacterAnimationController* OwnerAnimation() const;
    engine::Vector3 OwnerPosition() const;
    engine::Transform* MainCameraTransform() const;

private:
    bool RedParticles() const;
    bool RefusedWhileCooling() const;
    // The use an echo plays: this client's use that awaits it, or a new one.
    int ClaimUse();
    void ListenToOwner(PvPCharacterStateMachine& owner);
    void StopListeningToOwner();
    void SendUse(int skillIndex, const engine::Vector3& targetPos);
    engine::Vector3 ClampToReach(const engine::Vector3& target) const;
    float RemainingFraction();
    // The HUD locks the controls of a frozen or dead owner and gives them back on unfreeze or
    // revive; until then the skill leaves its joystick deactivated.
    void ActivateUnlessLocked(PvP::TargetingJoystick& joystick) const;
    void BuildPool();
    BaseAttackParticle* CreateEffect();

    // The handlers this skill put on an effect in flight.
    struct Wiring {
        engine::Ref<BaseAttackParticle> effect;
        engine::ListenerToken damage = 0;
        engine::ListenerToken secondary = 0;
        engine::ListenerToken complete = 0;
    };

    std::unique_ptr<PvP::AttackParticlePool> pool_;
    std::vector<Wiring> wired_;
    std::shared_ptr<const PvP::SkillStatsInfo> _skillStatsInfo;
    bool _bindedToJoystick = false;
    bool _isAnimationCompletedEventFired = false;
    engine::Tween _cooldownTween;
    engine::Tween _skillCompleteCheckTween;
    engine::ListenerToken changedToken_ = 0;
    engine::ListenerToken setToken_ = 0;
    engine::Ref<PvPCharacterStateMachine> listenedOwner_;
    engine::ListenerToken deathToken_ = 0;
    engine::ListenerToken stunToken_ = 0;
    OwnerDeathWatch deathWatch_;
    int lastUse_ = 0;
    bool useOpen_ = false;
    int awaitingEcho_ = 0;
    int playingUse_ = 0;
};

}  // namespace Glimmets::PvP
