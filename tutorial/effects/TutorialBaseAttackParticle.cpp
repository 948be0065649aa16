/*
 * Holds what the tutorial's effects share: particle playback, hit tests that remember their
 * targets, and the delayed return to the pool. Init binds the user and the stats, a subclass's
 * ThrowParticle starts the flight, the overlap tests raise OnGiveDamage for new targets, and
 * OnAttackEnd closes the throw and fires OnUsageCompleteEvent after EffectDuration. Enemies and
 * breakables are remembered in separate lists, which Init and OnAttackEnd both empty.
 */
#include "tutorial/effects/TutorialBaseAttackParticle.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "tutorial/characters/TutorialCharacterCombatController.h"
#include "tutorial/effects/TutorialDamageHelper.h"

namespace Glimmets::PvP::Tutorial {

void TutorialBaseAttackParticle::Init(TutorialCharacterCombatController& user,
                                      const TutorialSkillStats& stats) {
    OwnedCharacter = &user;
    SkillStatsInfo = stats;
    _damagedEnemiesList.clear();
    _brekeableList.clear();
}

// The base has no flight of its own, so a subclass must override this. Reaching it only logs:
// nothing moves, and no release is scheduled.
void TutorialBaseAttackParticle::ThrowParticle(const engine::Vector3& /*targetPos*/) {
    engine::Log::Error("THIS LINE SHOULD NOT BE CALLED! SOMETHING IS WRONG THROW PARTICLE !!");
}

void TutorialBaseAttackParticle::OnAttackEnd(bool projectileStop, bool resetProjectile) {
    _damagedEnemiesList.clear();
    _brekeableList.clear();
    CanHitDamage = false;
    CanSkillBreak = false;
    if (BeginExplodeParticle)
        BeginExplodeParticle->Stop();
    if (projectileStop && ProjectileParticle)
        ProjectileParticle->Stop();
    // Ends the flight here, so that a shot stopped by a hit does not travel on to its target
    // during the release delay.
    ThrowTween.Kill();
    // Drops the end burst to just above height 0 and keeps x and z: (3, 1.4, 5) becomes (3, 0.1,
    // 5).
    if (EndAttackPosYToZero && EndExplodeParticle) {
        engine::Transform& end = EndExplodeParticle->transform();
        const engine::Vector3 p = end.position();
        end.SetPosition({p.x, 0.1f, p.z});
    }
    // A second end during the wait replaces the first release instead of adding another. With
    // EffectDuration 1, ends at 0 s and 0.4 s give one release at 1.4 s.
    _releaseCall.Kill();
    _releaseCall = engine::Tweens::DelayedCall(*this, EffectDuration, [this, resetProjectile] {
        for (engine::ParticleSystem* particle : Particles())
            particle->Stop();
        CloseParticles();
        if (resetProjectile && ProjectileParticle)
            ProjectileParticle->transform().SetLocalPosition(engine::Vector3(0.0f));
        // Fired last, so listeners receive an effect whose particles are already stopped and
        // switched off.
        OnUsageCompleteEvent.Fire(*this);
    });
}

// Leaves out unset particles, so the loops that stop, open and close them need no null checks.
std::vector<engine::ParticleSystem*> TutorialBaseAttackParticle::Particles() const {
    std::vector<engine::ParticleSystem*> particles;
    for (const auto& particle :
         {BeginExplodeParticle, ProjectileParticle, EndExplodeParticle, HitExplodeParticle})
        if (particle)
            particles.push_back(particle.Get());
    return particles;
}

void TutorialBaseAttackParticle::PlayThrowParticles(bool playBeginParticle) {
    // CloseParticles switched the objects off at the last release. All of them are switched on
    // here, including the end and hit bursts, because PlayEndHitParticle only plays and does not
    // activate.
    OpenParticles();
    if (playBeginParticle && BeginExplodeParticle)
        BeginExplodeParticle->Play();
    if (ProjectileParticle)
        ProjectileParticle->Play();
}

void TutorialBaseAttackParticle::PlayEndHitParticle(bool isHitEnemy) {
    const auto& particle = isHitEnemy ? HitExplodeParticle : EndExplodeParticle;
    if (particle)
        particle->Play();
}

void TutorialBaseAttackParticle::OpenParticles() {
    for (engine::ParticleSystem* particle : Particles())
        particle->gameObject().SetActive(true);
}

void TutorialBaseAttackParticle::CloseParticles() {
    for (engine::ParticleSystem* particle : Particles())
        particle->gameObject().SetActive(false);
}

// Drops candidates already in hitList, raises OnGiveDamage with the rest and remembers them. With
// A in hitList and candidates A and B, listeners get B alone, B is returned and hitList becomes A,
// B. Candidates are not compared with each other, so they must arrive without duplicates, as the
// damage helper delivers them.
std::vector<ITutorialDamageable*> TutorialBaseAttackParticle::NewHits(
    std::vector<ITutorialDamageable*> candidates, std::vector<ITutorialDamageable*>& hitList) {
    std::erase_if(candidates, [&hitList](ITutorialDamageable* d) {
        return std::find(hitList.begin(), hitList.end(), d) != hitList.end();
    });
    if (!candidates.empty())
        OnGiveDamage.Fire(candidates);
    hitList.insert(hitList.end(), candidates.begin(), candidates.end());
    return candidates;
}

bool TutorialBaseAttackParticle::CreateDamageOverlapSphere(float damageRadius,
                                                           const engine::Vector3& position) {
    return !NewHits(
                TutorialDamageHelper::CreateOverlapSphereDamage(
                    OwnedCharacter.Get(), damageRadius, position, SkillStatsInfo.EnemyLayerMask),
                _damagedEnemiesList)
                .empty();
}

bool TutorialBaseAttackParticle::CreateDamageOverlapSphere() {
    return CreateDamageOverlapSphere(SkillStatsInfo.DamageRadius, transform().position());
}

bool TutorialBaseAttackParticle::BreakWallsOverlapSphere(float damageRadius,
                                                         const engine::Vector3& position) {
    NewHits(TutorialDamageHelper::CreateOverlapSphereDamage(
                OwnedCharacter.Get(), damageRadius, position, SkillStatsInfo.BreakableLayerMask),
            _brekeableList);
    // Tests the whole list, not this call's finds: overlapping the same wall again adds nothing
    // new but still returns true until the list is cleared.
    return !_brekeableList.empty();
}

bool TutorialBaseAttackParticle::CheckSkillBreak(const engine::Vector3& position, float radius,
                                                 int skillBreakerLayer) const {
    return TutorialDamageHelper::CheckSkillBreakOverlapSphere(OwnedCharacter.Get(), position,
                                                              radius, skillBreakerLayer);
}

}  // namespace Glimmets::PvP::Tutorial
