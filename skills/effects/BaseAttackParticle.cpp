/*
 * Runs an attack effect from launch to completion. ThrowParticle starts a launch and calls the
 * kit's Throw, Update runs the kit's FrameTest while it flies, and the hit tests pass what they
 * find through ReportNew, which fires OnGiveDamage for new targets. OnAttackEnd closes the attack,
 * and after EffectDuration Complete hides the particles and fires OnUsageCompleteEvent. Delayed
 * steps compare a stored launch number with launch_, so those of an older launch do nothing. Init
 * has to come first, as several flight and blast methods use SkillStatsInfo without a check.
 */
#include "skills/effects/BaseAttackParticle.h"

#include <algorithm>

#include "battle/characters/BattleTimers.h"
#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "skills/effects/ContinuousAttackZone.h"

namespace Glimmets::PvP {
namespace {

constexpr float kZoneScaleTime = 0.1f;
// Longer than the 0.1 seconds of the scaling, so the zone has shrunk about 0.05 seconds before the
// effect completes.
constexpr float kZoneShrinkLead = 0.15f;
constexpr float kEndParticleHeight = 0.1f;

void SetObjectActive(engine::ParticleSystem* particle, bool active) {
    if (particle)
        particle->gameObject().SetActive(active);
}

}  // namespace

void BaseAttackParticle::Init(PvPCharacterCombatController& owner,
                              std::shared_ptr<const PvP::SkillStatsInfo> stats) {
    OwnedCharacter = &owner;
    SkillStatsInfo = std::move(stats);
    _damagedEnemiesList.clear();
    _brekeableList.clear();
    if (auto* zone = ContinuousAttackZone.Get()) {
        zone->DamageDealer = &owner;
        zone->ContinuousDamageInfo = ContinuousDamageInfo;
        zone->EnemyLayer = ContinuousDamageableLayers;
    }
}

void BaseAttackParticle::SetCurrentDamage(float damage) {
    _currentDamageAmount = damage;
    if (auto* zone = ContinuousAttackZone.Get())
        zone->CurrentDamage = damage;
}

void BaseAttackParticle::ThrowParticle(const engine::Vector3& targetPos) {
    // The new number cancels the delayed steps of earlier launches. The flags and lists are reset
    // before Throw, because a kit may test for hits or end the attack inside it.
    ++launch_;
    launched_ = true;
    ended_ = false;
    hitThisLaunch_ = false;
    missReported_ = false;
    _damagedEnemiesList.clear();
    _brekeableList.clear();
    Throw(targetPos);
}

void BaseAttackParticle::Throw(const engine::Vector3&) {
    engine::Log::Error("THIS LINE SHOULD NOT BE CALLED! SOMETHING IS WRONG THROW PARTICLE !!");
}

void BaseAttackParticle::AfterLaunch(float seconds, std::function<void()> fn) {
    const int launch = launch_;
    // The launch number is captured by value and compared when the timer fires. A negative delay
    // counts as 0.
    BattleTimers::After(*this, std::max(0.0f, seconds), [this, launch, fn = std::move(fn)] {
        if (launch == launch_ && !ended_)
            fn();
    });
}

void BaseAttackParticle::Update() {
    if (!IsFlying())
        return;
    if (!OwnedCharacter) {
        OnAttackEnd(true, false);
        return;
    }
    FrameTest();
}

void BaseAttackParticle::OnAttackEnd(bool projectileStop, bool resetProjectile) {
    if (!launched_ || ended_)
        return;
    // Set before anything else, so that a listener or OnEnd calling back into OnAttackEnd returns
    // at the guard above, and FrameTest no longer runs.
    ended_ = true;
    // Relies on hitThisLaunch_, not on the hit lists, so lists emptied during the flight don't
    // turn a hit into a miss.
    ReportMiss();
    GrowZone();
    ForgetHits();
    CanHitDamage = false;
    CanSkillBreak = false;
    if (auto* begin = BeginExplodeParticle.Get())
        begin->Stop();
    if (auto* projectile = ProjectileParticle.Get(); projectile && projectileStop)
        projectile->Stop();
    // Stops the movement where it is; after an early end, the arrival callback must not run as
    // well.
    ThrowTween.Kill();
    if (auto* end = EndExplodeParticle.Get(); end && EndAttackPosYToZero) {
        engine::Vector3 p = end->transform().position();
        p.y = kEndParticleHeight;
        end->transform().SetPosition(p);
    }
    ShrinkZone();
    OnEnd();
    const int launch = launch_;
    // AfterLaunch can't be used here, since it skips its step once ended_ is set. Only the launch
    // number is compared, so a new throw within EffectDuration cancels this completion.
    BattleTimers::After(*this, EffectDuration, [this, launch, resetProjectile] {
        if (launch == launch_)
            Complete(resetProjectile);
    });
}

void BaseAttackParticle::GrowZone() {
    auto* zone = ContinuousAttackZone.Get();
    if (!zone)
        return;
    // The tween outlives this call and the zone may be destroyed meanwhile, so the callback holds
    // a Ref and tests it rather than keeping the raw pointer.
    engine::Ref<Glimmets::ContinuousAttackZone> ref = zone;
    engine::Tweens::Scale(zone->transform(), engine::Vector3(1.0f), kZoneScaleTime)
        .OnComplete([ref] {
            if (ref)
                ref->gameObject().SetActive(true);
        });
}

void BaseAttackParticle::ShrinkZone() {
    if (!ContinuousAttackZone)
        return;
    const int launch = launch_;
    // With an EffectDuration of 1 the shrinking starts at 0.85 seconds and is done at 0.95.
    // Durations below 0.15 start it at once.
    BattleTimers::After(*this, std::max(0.0f, EffectDuration - kZoneShrinkLead), [this, launch] {
        auto* zone = ContinuousAttackZone.Get();
        if (launch != launch_ || !zone)
            return;
        engine::Ref<Glimmets::ContinuousAttackZone> ref = zone;
        engine::Tweens::Scale(zone->transform(), engine::Vector3(0.0f), kZoneScaleTime)
            .OnComplete([ref] {
                if (ref)
                    ref->gameObject().SetActive(false);
            });
    });
}

void BaseAttackParticle::Complete(bool resetProjectile) {
    for (auto* particle : Particles()) {
        particle->Stop();
        particle->gameObject().SetActive(false);
    }
    if (auto* projectile = ProjectileParticle.Get(); projectile && resetProjectile)
        projectile->transform().SetLocalPosition(engine::Vector3(0.0f));
    // Cleared before the event, so a listener may launch the effect again from inside it without
    // the new launch being marked as over.
    launched_ = false;
    OnUsageCompleteEvent.Fire(*this);
}

// Leaves out empty references, so callers can use each pointer without a test.
std::vector<engine::ParticleSystem*> BaseAttackParticle::Particles() const {
    std::vector<engine::ParticleSystem*> particles;
    for (const auto* ref :
         {&BeginExplodeParticle, &ProjectileParticle, &EndExplodeParticle, &HitExplodeParticle})
        if (auto* particle = ref->Get())
            particles.push_back(particle);
    return particles;
}

void BaseAttackParticle::PlayThrowParticles(bool playBeginParticle) {
    // Complete has switched the particle objects off after the previous launch, so they are
    // switched on before they are played.
    OpenParticles();
    if (auto* begin = BeginExplodeParticle.Get(); begin && playBeginParticle)
        begin->Play();
    if (auto* projectile = ProjectileParticle.Get())
        projectile->Play();
}

void BaseAttackParticle::PlayEndHitParticle(bool isHitEnemy) {
    auto* particle = isHitEnemy ? HitExplodeParticle.Get() : EndExplodeParticle.Get();
    if (particle)
        particle->Play();
}

void BaseAttackParticle::OpenParticles() {
    for (auto* particle : Particles())
        SetObjectActive(particle, true);
}

void BaseAttackParticle::CloseParticles() {
    for (auto* particle : Particles())
        SetObjectActive(particle, false);
}

bool BaseAttackParticle::ReportNew(std::vector<DamageableRef> found,
                                   std::vector<DamageableRef>& seen) {
    // With A already in seen, a found list of A and B reports B alone, and seen then holds both.
    std::erase_if(found, [&seen](const DamageableRef& d) {
        return std::find(seen.begin(), seen.end(), d) != seen.end();
    });
    if (found.empty())
        return false;
    // The list and the flag are updated before the event, so a listener that ends the attack
    // doesn't cause an empty miss report, and one that tests again doesn't report these targets
    // twice.
    seen.insert(seen.end(), found.begin(), found.end());
    hitThisLaunch_ = true;
    OnGiveDamage.Fire(DamageHelper::Targets(found));
    return true;
}

bool BaseAttackParticle::CreateDamageOverlapSphere() {
    const float radius = SkillStatsInfo ? SkillStatsInfo->DamageRadius : 0;
    return CreateDamageOverlapSphere(radius, transform().position());
}

bool BaseAttackParticle::CreateDamageOverlapSphere(float radius, const engine::Vector3& position) {
    if (!SkillStatsInfo)
        return false;
    return ReportNew(DamageHelper::CreateOverlapSphereDamage(OwnedCharacter.Get(), radius, position,
                                                             SkillStatsInfo->EnemyLayerMask),
                     _damagedEnemiesList);
}

bool BaseAttackParticle::BreakWallsOverlapSphere(float radius, const engine::Vector3& position) {
    if (!SkillStatsInfo)
        return false;
    ReportNew(DamageHelper::CreateOverlapSphereDamage(OwnedCharacter.Get(), radius, position,
                                                      SkillStatsInfo->BreakableLayerMask),
              _brekeableList);
    // Answers from the whole list, so it stays true after an earlier break even when this call
    // finds nothing new. The enemy sphere test instead returns whether this call found something
    // new.
    return !_brekeableList.empty();
}

bool BaseAttackParticle::CheckSkillBreak(const engine::Vector3& position, float radius,
                                         engine::LayerMask wallLayers) const {
    return DamageHelper::CheckSkillBreakOverlapSphere(OwnedCharacter.Get(), position, radius,
                                                      wallLayers);
}

bool BaseAttackParticle::CreateDamageBoxCast() {
    auto* owner = OwnedCharacter.Get();
    if (!owner || !SkillStatsInfo)
        return false;
    ReportNew(DamageHelper::CreateBoxCastDamage(*owner, SkillStatsInfo->AttackRange,
                                                SkillStatsInfo->DamageRadius,
                                                SkillStatsInfo->EnemyLayerMask),
              _damagedEnemiesList);
    // True for any hit since the list was last emptied, not just for this cast.
    return !_damagedEnemiesList.empty();
}

bool BaseAttackParticle::BreakWallsBoxCast() {
    auto* owner = OwnedCharacter.Get();
    if (!owner || !SkillStatsInfo)
        return false;
    ReportNew(DamageHelper::CreateBoxCastDamage(*owner, SkillStatsInfo->AttackRange,
                                                SkillStatsInfo->DamageRadius,
                                                SkillStatsInfo->BreakableLayerMask),
              _damagedEnemiesList);
    return !_damagedEnemiesList.empty();
}

void BaseAttackParticle::ContinuousDamage(bool breakWall) {
    // Without emptying the lists, ReportNew would filter out targets hit by the previous pulse.
    // hitThisLaunch_ stays set, so a hit in any pulse rules out the miss report.
    _damagedEnemiesList.clear();
    _brekeableList.clear();
    if (breakWall && SkillStatsInfo)
        BreakWallsOverlapSphere(SkillStatsInfo->DamageRadius, transform().position());
    CreateDamageOverlapSphere();
}

void BaseAttackParticle::FlyStraight(const engine::Vector3& target,
                                     std::function<void()> onArrival) {
    PlayThrowParticles(true);
    TargetPoint = target;
    CanHitDamage = true;
    // SetSpeedBased makes the third argument a speed instead of a duration: 12 units at an
    // AttackSpeed of 6 take 2 seconds.
    ThrowTween = engine::Tweens::Move(transform(), target, SkillStatsInfo->AttackSpeed)
                     .SetSpeedBased()
                     .SetEase(engine::Ease::Linear)
                     .OnComplete(std::move(onArrival));
}

void BaseAttackParticle::FlyStraight(const engine::Vector3& target, bool endParticle) {
    FlyStraight(target, [this, endParticle] {
        if (endParticle)
            PlayEndHitParticle(false);
        OnAttackEnd(true, false);
    });
}

bool BaseAttackParticle::StopAtWallOrHit(float radius) {
    const engine::Vector3 position = transform().position();
    bool hit = false;
    // A wall short-circuits the test, so no enemy is damaged in that frame and hit stays false,
    // which selects the end particle.
    if (!CheckSkillBreak(position, radius, SkillStatsInfo->SkillBreakerLayerMask) &&
        !(hit = CreateDamageOverlapSphere(radius, position)))
        return false;
    PlayEndHitParticle(hit);
    OnAttackEnd(true, false);
    return true;
}

void BaseAttackParticle::ForgetHits() {
    _damagedEnemiesList.clear();
    _brekeableList.clear();
}

void BaseAttackParticle::ExplodeOnce(engine::GameObject* body) {
    if (!IsFlying())
        return;
    // The blast comes before OnAttackEnd, so its hits are counted when the end decides whether to
    // report a miss.
    BlastAndBreak();
    if (body)
        body->SetActive(false);
    PlayEndHitParticle(false);
    OnAttackEnd(true, false);
}

void BaseAttackParticle::PlayHitParticleAtInterval(bool newHit) {
    // Time is counted on frames without a hit too, so the first hit after a pause plays at once.
    // At an interval of 0.5, a play at 0.6 seconds means a hit at 0.9 is skipped and one at 1.2
    // plays. A skipped hit is not made up for later.
    HitParticlePlayTimer += engine::Time::deltaTime();
    if (!newHit || HitParticlePlayTimer < HitParticlePlayInterval)
        return;
    HitParticlePlayTimer = 0;
    if (auto* particle = HitExplodeParticle.Get())
        particle->Play();
}

bool BaseAttackParticle::BlastAndBreak() {
    const engine::Vector3 position = transform().position();
    const bool hit = CreateDamageOverlapSphere(SkillStatsInfo->DamageRadius, position);
    // Runs whether or not an enemy was hit; its result is left out of the return value.
    BreakWallsOverlapSphere(SkillStatsInfo->DamageRadius, position);
    return hit;
}

bool BaseAttackParticle::WallOrEnemyWithin(float radius) const {
    const engine::Vector3 position = transform().position();
    // Uses the check for both layer masks because it leaves the hit lists alone, so an enemy
    // noticed here can still be damaged by a later blast.
    return CheckSkillBreak(position, radius, SkillStatsInfo->SkillBreakerLayerMask) ||
           CheckSkillBreak(position, radius, SkillStatsInfo->EnemyLayerMask);
}

void BaseAttackParticle::ReportMiss() {
    // A kit may call this during the flight; missReported_ then keeps OnAttackEnd from sending a
    // second empty report.
    if (hitThisLaunch_ || missReported_ || !launched_)
        return;
    missReported_ = true;
    OnGiveDamage.Fire(Report{});
}

}  // namespace Glimmets::PvP
