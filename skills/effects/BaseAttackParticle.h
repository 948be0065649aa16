#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/interfaces/SkillTypes.h"
#include "engine/Behaviour.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "skills/base/SkillStatsInfo.h"
#include "skills/effects/DamageHelper.h"

namespace Glimmets {
class ContinuousAttackZone;
}

namespace Glimmets::PvP {

class IDamageable;
class PvPCharacterCombatController;

// The attack effect of one skill use: a pooled object that is launched at a target, tests for
// hits while it flies or where it lands, reports each damageable once per launch, may leave a
// lingering zone, and completes EffectDuration seconds after its attack ends. A kit's effect
// overrides only Throw (the path) and FrameTest (the per-frame test). Every ending goes through
// OnAttackEnd, which acts once per launch; the delayed steps of a launch do nothing once it has
// ended or a new launch has begun. Its timers die with it. Main thread only.
class BaseAttackParticle : public engine::Behaviour {
public:
    using Report = std::vector<IDamageable*>;
    static constexpr int kLobPathResolution = 10;

    // Editor data.
    engine::LayerMask ContinuousDamageableLayers;
    PvP::ContinuousDamageInfo ContinuousDamageInfo;
    engine::Ref<Glimmets::ContinuousAttackZone> ContinuousAttackZone;  // may be empty
    engine::Ref<engine::ParticleSystem> BeginExplodeParticle;          // launch flash
    engine::Ref<engine::ParticleSystem> ProjectileParticle;            // flying body
    engine::Ref<engine::ParticleSystem> EndExplodeParticle;            // impact without a hit
    engine::Ref<engine::ParticleSystem> HitExplodeParticle;            // impact on a hit
    float HitParticlePlayInterval = 0.5f;
    float HitParticlePlayTimer = 0;
    bool EndAttackPosYToZero = false;  // the end-impact particle at height 0.1
    float EffectDuration = 1;          // from the end of the attack to completion

    // A second hit report that a kit may raise for its second damage.
    engine::ListenerList<const Report&> OnSecondaryAttackDamage;
    // New hits of this launch (characters and breakables); never an empty list from a
    // per-frame test, and one empty report when a launch ends without any hit.
    engine::ListenerList<const Report&> OnGiveDamage;
    // Raised once per launch when the effect has finished.
    engine::ListenerList<BaseAttackParticle&> OnUsageCompleteEvent;

    engine::Tween ThrowTween;  // the launch's movement
    bool CanHitDamage = false;
    bool CanSkillBreak = false;
    engine::Vector3 TargetPoint{0.0f};
    std::shared_ptr<const PvP::SkillStatsInfo> SkillStatsInfo;
    engine::Ref<PvPCharacterCombatController> OwnedCharacter;

    // Called once when the skill's pool makes the effect.
    void Init(PvPCharacterCombatController& owner,
              std::shared_ptr<const PvP::SkillStatsInfo> stats);
    // The skill's damage with buffs when the effect is taken; handed on to the zone.
    void SetCurrentDamage(float damage);
    float CurrentDamage() const { return _currentDamageAmount; }

    // Launches the effect at a target: a new launch, then the kit's Throw.
    void ThrowParticle(const engine::Vector3& targetPos);
    // Ends the attack once per launch; completion follows EffectDuration seconds later.
    void OnAttackEnd(bool projectileStop, bool resetProjectile);
    bool IsFlying() const { return launched_ && !ended_; }

    void PlayThrowParticles(bool playBeginParticle);
    void PlayEndHitParticle(bool isHitEnemy);
    void OpenParticles();
    void CloseParticles();

    // Sphere hit tests on the enemy layers; true when this call found a new target.
    bool CreateDamageOverlapSphere();
    bool CreateDamageOverlapSphere(float radius, const engine::Vector3& position);
    // The sphere test on the breakable layers; true when this launch has broken anything.
    bool BreakWallsOverlapSphere(float radius, const engine::Vector3& position);
    bool CheckSkillBreak(const engine::Vector3& position, float radius,
                         engine::LayerMask wallLayers) const;
    // Box casts from the owner along its forward direction; true when this launch hit anything.
    bool CreateDamageBoxCast();
    bool BreakWallsBoxCast();
    // A pulse: the hit lists are emptied, then (breakWall) the breakables and the enemies around
    // the effect are tested again.
    void ContinuousDamage(bool breakWall);
    // A straight flight to target at AttackSpeed (linear) with the launch particles, hit tests
    // on; onArrival runs at its end.
    void FlyStraight(const engine::Vector3& target, std::function<void()> onArrival);
    // The same, where the attack ends at the end of the flight, with the end particle when
    // endParticle is set.
    void FlyStraight(const engine::Vector3& target, bool endParticle);
    // A bolt's frame test: a wall within radius ends it with the end particle; otherwise a new
    // enemy within radius ends it with the hit particle. True when it ended.
    bool StopAtWallOrHit(float radius);
    // A flying effect's last blast (BlastAndBreak), with its body hidden, the end particle and
    // the end; nothing once the launch has ended.
    void ExplodeOnce(engine::GameObject* body);
    // Counts the frame into HitParticlePlayTimer and plays the hit particle for a new hit once
    // the timer has reached HitParticlePlayInterval (then starts it again).
    void PlayHitParticleAtInterval(bool newHit);
    // A blast at the effect: the enemies and the breakables within DamageRadius are hit; true
    // when an enemy was.
    bool BlastAndBreak();
    // Whether a wall or an enemy (not the owner) lies within radius of the effect; reports nothing.
    bool WallOrEnemyWithin(float radius) const;
    // The empty report of a launch that hit nothing, at most once per launch.
    void ReportMiss();

    // Per-frame test of a flying effect; an effect whose owner is gone ends.
    void Update() override;

protected:
    // The kit's launch. The base only logs the error line.
    virtual void Throw(const engine::Vector3& targetPos);
    // The kit's test, every frame while the effect flies.
    virtual void FrameTest() {}
    // The kit's part of the one end of a launch, right after the base's.
    virtual void OnEnd() {}
    // Empties this launch's hit lists, so that what was hit can be hit again.
    void ForgetHits();
    // Runs fn after seconds unless this launch has ended or another has begun.
    void AfterLaunch(float seconds, std::function<void()> fn);

private:
    // Reports what of found is not in seen yet and adds it there; true when anything was new.
    bool ReportNew(std::vector<DamageableRef> found, std::vector<DamageableRef>& seen);
    void GrowZone();
    void ShrinkZone();
    void Complete(bool resetProjectile);
    std::vector<engine::ParticleSystem*> Particles() const;

    float _currentDamageAmount = 0;
    std::vector<DamageableRef> _damagedEnemiesList;
    std::vector<DamageableRef> _brekeableList;
    int launch_ = 0;
    bool launched_ = false;
    bool ended_ = false;
    bool hitThisLaunch_ = false;
    bool missReported_ = false;
};

}  // namespace Glimmets::PvP
