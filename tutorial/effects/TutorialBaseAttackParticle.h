#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "tutorial/events/TutorialEvents.h"

namespace Glimmets::PvP::Tutorial {

class TutorialCharacterCombatController;

// The numbers a skill hands to each of its effects.
struct TutorialSkillStats {
    engine::LayerMask SkillBreakerLayerMask;
    engine::LayerMask EnemyLayerMask;
    engine::LayerMask BreakableLayerMask;
    float AttackRange = 0;
    float AttackSpeed = 0;
    float DamageRadius = 0;
};

// A pooled tutorial effect (a shot, a slam, a rock): it moves, tests for hits, ends once per
// throw and asks to go back to its pool EffectDuration seconds after its attack end. One throw
// never hits the same target twice, and never its user. Main thread only; its tweens and
// delayed calls die with it.
class TutorialBaseAttackParticle : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> BeginExplodeParticle;
    engine::Ref<engine::ParticleSystem> ProjectileParticle;
    engine::Ref<engine::ParticleSystem> EndExplodeParticle;
    engine::Ref<engine::ParticleSystem> HitExplodeParticle;
    float HitParticlePlayInterval = 0.5f;
    float HitParticlePlayTimer = 0;
    bool EndAttackPosYToZero = false;
    engine::ListenerList<TutorialBaseAttackParticle&> OnUsageCompleteEvent;
    engine::ListenerList<const std::vector<ITutorialDamageable*>&> OnGiveDamage;
    engine::Tween ThrowTween;
    bool CanHitDamage = false;
    bool CanSkillBreak = false;
    float EffectDuration = 1;
    engine::Vector3 TargetPoint{0.0f};
    TutorialSkillStats SkillStatsInfo;
    engine::Ref<TutorialCharacterCombatController> OwnedCharacter;

    void Init(TutorialCharacterCombatController& user, const TutorialSkillStats& stats);
    void SetCurrentDamage(float currentDamage) { _currentDamageAmount = currentDamage; }
    virtual void ThrowParticle(const engine::Vector3& targetPos);
    // Once per throw in effect: lists emptied, tests off, then the release after EffectDuration.
    virtual void OnAttackEnd(bool projectileStop, bool resetProjectile);

    void PlayThrowParticles(bool playBeginParticle);
    void PlayEndHitParticle(bool isHitEnemy);
    void OpenParticles();
    void CloseParticles();
    // Whether this call found a new enemy.
    bool CreateDamageOverlapSphere(float damageRadius, const engine::Vector3& position);
    bool CreateDamageOverlapSphere();
    // Whether the throw has hit any breakable.
    bool BreakWallsOverlapSphere(float damageRadius, const engine::Vector3& position);
    bool CheckSkillBreak(const engine::Vector3& position, float radius,
                         int skillBreakerLayer) const;

protected:
    float _currentDamageAmount = 0;

private:
    std::vector<ITutorialDamageable*> NewHits(std::vector<ITutorialDamageable*> candidates,
                                              std::vector<ITutorialDamageable*>& hitList);
    std::vector<engine::ParticleSystem*> Particles() const;

    std::vector<ITutorialDamageable*> _damagedEnemiesList;
    std::vector<ITutorialDamageable*> _brekeableList;
    engine::Tween _releaseCall;
};

}  // namespace Glimmets::PvP::Tutorial
