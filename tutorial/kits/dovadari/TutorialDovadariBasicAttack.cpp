/*
 * Throws pooled bolts in time with the attack clip and feeds their hits into the skill's damage.
 * SendProjectile plays the clip, whose launch callback runs Fire; Fire takes a bolt, subscribes
 * this skill to it and throws it. When the bolt reports that it is done, the listeners come off
 * and it returns to the pool. Init builds that pool, so a Fire before it does nothing.
 */
#include "tutorial/kits/dovadari/TutorialDovadariBasicAttack.h"

#include "engine/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "tutorial/characters/TutorialCharacterStateMachine.h"

namespace Glimmets::PvP::Tutorial {
namespace {

// The one-list form, the bolts' hit listener.
constexpr void (TutorialSkill::*kGiveDamage)(const TutorialSkill::Targets&) =
    &TutorialSkill::GiveDamageToTarget;

}  // namespace

void TutorialDovadariBasicAttack::Init(TutorialCharacterStateMachine& owner,
                                       const PvPGlimmetSkillData& skillData, SkillTeam skillTeam) {
    TutorialProjectileSkill::Init(owner, skillData, skillTeam);
    DriveTelemetry(_straightTelemetry.Get());
    // The callbacks capture this, so the pool must not outlive the skill; OnDestroy drops it
    // first.
    _autoAttackParticlePool = std::make_unique<engine::ObjectPool<Bolt>>(
        engine::ObjectPool<Bolt>::Callbacks{[this] { return CreateBasicAttackParticle(); },
                                            [this](Bolt& bolt) { OnTakenFromPool(bolt); },
                                            &OnReleasedToPool,
                                            {}},
        true, 10, 10000);
}

TutorialDovadariBasicAttack::Bolt TutorialDovadariBasicAttack::CreateBasicAttackParticle() {
    // Without a template the pool gets an empty reference, which the take and release callbacks
    // and Fire test for.
    if (!_autoAttackParticle)
        return {};
    engine::GameObject& object = engine::Instantiate(*_autoAttackParticle);
    // Recorded before the component lookup, so the object is destroyed with the skill even if its
    // template lacks the bolt component.
    _bolts.emplace_back(&object);
    return object.GetComponent<TutorialDovadariBasicAttackParticle>();
}

void TutorialDovadariBasicAttack::OnTakenFromPool(Bolt& bolt) {
    auto* owner = CharacterStateMachine.Get();
    if (!bolt || !owner || !owner->CombatController)
        return;
    bolt->gameObject().SetActive(true);
    // Handed over at each take, so a reused bolt works with the skill's current radius, range and
    // masks.
    bolt->Init(*owner->CombatController, Radius, Range, EnemyLayerMask, SkillBreakerLayerMask);
}

void TutorialDovadariBasicAttack::OnReleasedToPool(Bolt& bolt) {
    if (bolt)
        bolt->gameObject().SetActive(false);
}

void TutorialDovadariBasicAttack::SendProjectile(const engine::Vector3& /*targetPos*/) {
    // The owner already faces the aim point.
    PlaySkillClip(
        _animationSpeed, [this] { Fire(); },
        [this] {
            SkillUseCompleted();
            SetActionLayerWeight(0);
        });
    if (auto* particle = Particle.Get())
        particle->Play();
}

void TutorialDovadariBasicAttack::Fire() {
    if (!_autoAttackParticlePool)
        return;
    Bolt bolt = _autoAttackParticlePool->Get();
    auto* owner = CharacterStateMachine.Get();
    if (!bolt || !owner)
        return;
    // Paired with the removals in OnBasicAttackUsageComplete: a bolt that kept its listeners would
    // deal its damage twice on its second flight.
    bolt->OnGiveDamage.Add(this, kGiveDamage);
    bolt->OnUsageComplete.Add(this, &TutorialDovadariBasicAttack::OnBasicAttackUsageComplete);
    const engine::Transform& exit = _autoExitPoint ? *_autoExitPoint : owner->transform();
    // Placed before the throw, because the end point is reckoned from the bolt's own position and
    // facing. From (2, 1, 3) facing +z with Range 8, it ends at (2, 1, 11).
    bolt->transform().SetPositionAndRotation(exit.position(), exit.rotation());
    bolt->ThrowParticle(bolt->transform().position() + bolt->transform().forward() * Range, Speed);
}

void TutorialDovadariBasicAttack::OnBasicAttackUsageComplete(
    TutorialDovadariBasicAttackParticle& particle) {
    particle.OnGiveDamage.Remove(this, kGiveDamage);
    particle.OnUsageComplete.Remove(this, &TutorialDovadariBasicAttack::OnBasicAttackUsageComplete);
    if (_autoAttackParticlePool)
        _autoAttackParticlePool->Release(&particle);
}

void TutorialDovadariBasicAttack::OnDestroy() {
    _autoAttackParticlePool.reset();
    for (const auto& bolt : _bolts)
        if (bolt)
            engine::Destroy(bolt.Get());
    _bolts.clear();
    TutorialProjectileSkill::OnDestroy();
}

}  // namespace Glimmets::PvP::Tutorial
