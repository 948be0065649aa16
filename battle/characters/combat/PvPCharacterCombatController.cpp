/*
 * Carries a hit from a skill to its target and applies the consequences. GiveDamage reports the
 * hit, attaches the debuff and calls the target's TakeDamage, where TryTakeDamage decides whether
 * it counts, passes it to the health controller and plays the feedback. On a locally owned
 * character IsTakingDamage lets one hit through at a time; later ones wait and retry. Skill
 * commands take a separate path: ProcessSkillInfo queues them for the main thread, where
 * LaunchSkill turns the character and fires. Awake has to run before commands arrive, as they are
 * dropped without the main thread queue.
 */
#include "battle/characters/combat/PvPCharacterCombatController.h"

#include <cmath>

#include "battle/characters/BattleTimers.h"
#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/characters/PvPGlimmetController.h"
#include "battle/characters/buffs/PvpCharacterBuffController.h"
#include "battle/characters/evolution/PvPCharacterEvolutionController.h"
#include "battle/characters/health/PvPCharacterHealthController.h"
#include "battle/events/BattleEvents.h"
#include "battle/interfaces/Skill.h"
#include "battle/scene/PvPControllerService.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/services/ServiceLocator.h"

namespace Glimmets::PvP {

void PvPCharacterCombatController::Awake() {
    _mainThread = &engine::Engine::Current().mainThread();
    if (auto* locator = ServiceLocator::Instance()) {
        PvpControllerService = locator->Get<PvP::PvPControllerService>();
        _damageDoneEvent = locator->Get<DamageDoneEvent>();
    }
}

// Debuff effects follow the buff controller's events, so the owner needs its BuffController by
// now; without one this returns and subscribes nothing.
void PvPCharacterCombatController::Start() {
    auto* owner = CharacterStateMachine.Get();
    if (!owner || !owner->BuffController)
        return;
    auto& buffs = *owner->BuffController;
    _debuffAddedToken = buffs.OnContinuousDamageAdded.Add(
        [this](const std::shared_ptr<Buffs::Buff>& b) { OpenDeBuffEffect(b); }, this);
    _debuffRemovedToken = buffs.OnContinuousDamageRemoved.Add(
        [this](const std::shared_ptr<Buffs::Buff>& b) { CloseDeBuffEffects(b); }, this);
}

void PvPCharacterCombatController::OnDestroy() {
    _healTween.Kill();
    _immunityTween.Kill();
    auto* owner = CharacterStateMachine.Get();
    // The handlers capture this, so they are taken off before the object goes; the owner may
    // already be gone, hence the checks.
    if (owner && owner->BuffController) {
        owner->BuffController->OnContinuousDamageAdded.Remove(_debuffAddedToken);
        owner->BuffController->OnContinuousDamageRemoved.Remove(_debuffRemovedToken);
    }
}

void PvPCharacterCombatController::ProcessUserInfo(const UserInfoCommand& cmd) {
    engine::Log::Error("THIS SHOULDN'T BE PROCESSED HERE.. THERE SHOULD BE A BUG!" +
                       Json::Serialize(cmd));
}

void PvPCharacterCombatController::TakeDamage(float damage, PvPCharacterStateMachine* dealer) {
    TryTakeDamage(damage, dealer);
}

// Team 0 does not count as a team: two characters with team 0 can hurt each other, two with team 2
// cannot. A null dealer is never friendly.
bool PvPCharacterCombatController::IsFriendlyHit(const PvPCharacterStateMachine* dealer) const {
    const auto* owner = CharacterStateMachine.Get();
    return owner && dealer && owner->Team != 0 && dealer->Team == owner->Team;
}

// Runs when kInFlightTimeout has passed since the hit, and acts only if the flag is still up.
// While it stays up, each further hit on a locally owned character only reschedules itself.
void PvPCharacterCombatController::ReleaseUnechoedHit() {
    if (!IsTakingDamage)
        return;
    engine::Log::Warning("No health echo for the hit in flight; its report stands");
    IsTakingDamage = false;
    if (auto* health = CharacterHealthController.Get())
        health->ApplyLastReport();
}

void PvPCharacterCombatController::TryTakeDamage(float damage,
                                                 engine::Ref<PvPCharacterStateMachine> dealer) {
    auto* owner = CharacterStateMachine.Get();
    // Damage still landing in the final freeze (a burn, a poison) kills nobody.
    if (!owner || owner->IsDead || PvPControllerService::BattleHasEnded())
        return;
    // Hits are taken one at a time only where the character is owned locally; elsewhere they go
    // straight on.
    const bool gates = owner->IsOwnedLocally();
    if (gates && IsTakingDamage) {
        // The hit waits instead of being lost, and the retry runs all the checks anew, as the
        // owner may have died or become immune meanwhile.
        BattleTimers::After(*this, kRetryDelay,
                            [this, damage, dealer] { TryTakeDamage(damage, dealer); });
        return;
    }
    PvPCharacterStateMachine* hitter = dealer.Get();
    auto* health = CharacterHealthController.Get();
    if (IsFriendlyHit(hitter))
        return;
    // A hit that would bring health to 0 or below is dropped whole, not trimmed: at 50 health, 50
    // damage is ignored while 49 passes this check.
    if (IsTutorialInvulnerableState && health && health->GetHealth() - damage <= 0)
        return;
    if (IsInmunityActive)
        return;
    OnCombatEnter();
    DamageTaken += damage;
    // Set before the report: without a transport its echo is applied within the call.
    if (gates) {
        IsTakingDamage = true;
        // A timer left from the previous hit would otherwise release this one too early.
        _inFlightTimer.Kill();
        _inFlightTimer =
            BattleTimers::After(*this, kInFlightTimeout, [this] { ReleaseUnechoedHit(); });
    }
    if (health)
        health->TakeDamage(damage, hitter);
    TakeDamageAnimations();
    OnDamageTaken.Fire(hitter);
}

void PvPCharacterCombatController::TakeDamageAnimations() {
    auto* owner = CharacterStateMachine.Get();
    auto* glimmet = owner ? owner->GlimmetController.Get() : nullptr;
    if (glimmet && glimmet->AnimationController)
        glimmet->AnimationController->PlayTakeDamageAnimations();
}

// A target that is a combat controller is also reported, counted in the skill's usage data and
// given the debuff; other damageables only take the damage. The evolution bar is fed once per
// target, so 40 damage on three targets passes 40 to it three times.
void PvPCharacterCombatController::GiveDamage(Skill& skill,
                                              const std::vector<IDamageable*>& targetList,
                                              float damage, const ContinuousDamageInfo* info) {
    for (IDamageable* target : targetList) {
        if (!target)
            continue;
        if (auto* combat = dynamic_cast<PvPCharacterCombatController*>(target)) {
            SendDamageEvent(skill, *target, damage);
            skill.SkillUsageData.DamageGiven += damage;
            skill.SkillUsageData.HitCount += 1;
            if (info && combat->CharacterStateMachine)
                AddDebuff(*combat->CharacterStateMachine, damage, *info);
        }
        target->TakeDamage(damage, skill.CharacterStateMachine.Get());
        auto* owner = CharacterStateMachine.Get();
        if (owner && owner->PvPCharacterEvolutionController)
            owner->PvPCharacterEvolutionController->FillEvolutionBar(damage);
    }
}

void PvPCharacterCombatController::SendDamageEvent(Skill& skill, IDamageable& target,
                                                   float damage) {
    if (!_damageDoneEvent)
        return;
    _damageDoneEvent->Fire(
        DamageData{damage, skill.CharacterStateMachine, &target, skill.SkillType});
}

void PvPCharacterCombatController::AddDebuff(PvPCharacterStateMachine& target, float damage,
                                             const ContinuousDamageInfo& info) {
    auto* owner = CharacterStateMachine.Get();
    auto* buffs = target.BuffController.get();
    if (!buffs)
        return;
    // A divider of 0 or less counts as 1, which avoids a division by zero. The tick is rounded up:
    // 100 damage with divider 3 gives 34 per tick, so three ticks deal 102.
    const int divider = info.CurrentTotalDamageDivider > 0 ? info.CurrentTotalDamageDivider : 1;
    const float tick = std::ceil(damage / static_cast<float>(divider));
    const int count = info.TotalDamageCount;
    switch (info.ContinuousDamageType) {
        case ContinuousDamageTypes::Burn:
            buffs->AddContinuousDamageDeBuff(
                std::make_shared<Buffs::BurnDamageDeBuff>(tick, owner, target, count));
            break;
        case ContinuousDamageTypes::Poison:
            buffs->AddContinuousDamageDeBuff(
                std::make_shared<Buffs::PoisonDamageDeBuff>(tick, owner, target, count));
            break;
        case ContinuousDamageTypes::Stun:
            // For a stun the count is its length in seconds. Make already stuns the target;
            // listing the same object here as well fires the event that shows the effect.
            buffs->AddContinuousDamageDeBuff(
                Buffs::StunDebuff::Make(static_cast<float>(count), *buffs));
            break;
        case ContinuousDamageTypes::Slow:
            // The slow ignores the numbers in info: 60% of base speed for 2 seconds. It has its
            // own list, so it fires no debuff effect event.
            buffs->AddSlowDownDeBuff(
                std::make_shared<Buffs::SlowDownDeBuff>(owner, target, 0.6f, 2.0f));
            break;
        case ContinuousDamageTypes::None:
        case ContinuousDamageTypes::Normal:
            break;
    }
}

void PvPCharacterCombatController::ProcessSkillInfo(const SkillInfoCommand& cmd) {
    if (!_mainThread)
        return;
    // The queued job runs later, so it takes copies of the values and a Ref it can check, rather
    // than cmd and this.
    engine::Ref<PvPCharacterCombatController> self = this;
    const int index = cmd.skillIndex;
    const engine::Vector3 point(cmd.targetPosX, 0, cmd.targetPosZ);
    _mainThread->Enqueue([self, index, point] {
        if (self)
            self->LaunchSkill(index, point);
    });
}

void PvPCharacterCombatController::LaunchSkill(int skillIndex, const engine::Vector3& target) {
    auto* owner = CharacterStateMachine.Get();
    auto* glimmet = owner ? owner->GlimmetController.Get() : nullptr;
    // The index comes from the command, so it is checked before use; with three skills, 0 to 2
    // pass.
    if (!glimmet || skillIndex < 0 || skillIndex >= static_cast<int>(glimmet->Skills.size())) {
        engine::Log::Error("Skill use dropped: no skill " + std::to_string(skillIndex));
        return;
    }
    // Held by Ref through the turn: a form change rewrites Skills, yet the callback still fires
    // the skill chosen here, provided it exists.
    engine::Ref<Skill> skill = glimmet->Skills[skillIndex];
    engine::Tweens::LookAt(owner->transform(), target, 0, engine::AxisConstraint::Y)
        .OnComplete([skill, target] {
            if (skill)
                skill->SendProjectile(target);
        });
}

// Each hit restarts the 3 second wait: hits at 0 s and 2 s bring healing back at 5 s, not at 3 s.
void PvPCharacterCombatController::OnCombatEnter() {
    _healTween.Kill();
    auto* health = CharacterHealthController.Get();
    if (!health)
        return;
    health->DisableHealOverTime();
    _healTween = BattleTimers::After(*this, 3.0f, [this] {
        if (auto* h = CharacterHealthController.Get())
            h->EnableHealOverTime();
    });
}

void PvPCharacterCombatController::OnDeath() {
    auto* health = CharacterHealthController.Get();
    // The kill goes to the dealer of the last damage; if that character is gone, nobody is
    // credited.
    auto* killer = health ? health->LastDamageDealer.Get() : nullptr;
    if (killer && killer->CombatController)
        killer->CombatController->KillCount += 1;
    // A pending timer would switch healing back on after the death.
    _healTween.Kill();
}

void PvPCharacterCombatController::SetImmunity(float time, engine::ParticleSystem* particle) {
    const float now = engine::Time::time();
    IsInmunityActive = true;
    engine::Ref<engine::ParticleSystem> effect = particle;
    if (effect)
        effect->Play();
    // A shorter immunity never cuts a longer one: with immunity until 15 s, a 2 s call at 12 s
    // would end at 14 s and leaves the timer alone, while a 4 s call moves the end to 16 s.
    if (now + time <= _immunityUntil && _immunityTween.IsActive())
        return;
    _immunityUntil = now + time;
    _immunityTween.Kill();
    _immunityTween = BattleTimers::After(*this, time, [this, effect] {
        IsInmunityActive = false;
        if (effect)
            effect->Stop();
    });
}

void PvPCharacterCombatController::IncreaseKillStreak() {
    _killStreak += 1;
    if (_killStreak > HighestKillStreak)
        HighestKillStreak = _killStreak;
}

void PvPCharacterCombatController::OpenDeBuffEffect(const std::shared_ptr<Buffs::Buff>& buff) {
    if (buff)
        ShowDebuffEffect(buff->ContinuousDamageType);
}

void PvPCharacterCombatController::CloseDeBuffEffects(const std::shared_ptr<Buffs::Buff>&) {
    auto* owner = CharacterStateMachine.Get();
    if (!owner || !owner->BuffController)
        return;
    // RemoveEntry erases before it fires, so the debuff that ended is no longer in this list.
    const auto& remaining = owner->BuffController->ContinuousDamagesDeBuffs;
    if (remaining.empty()) {
        if (_currentDebuffEffect)
            _currentDebuffEffect->SetActive(false);
        return;
    }
    // The effect shown follows the newest entry that remains.
    ShowDebuffEffect(remaining.back()->ContinuousDamageType);
}

void PvPCharacterCombatController::ShowDebuffEffect(ContinuousDamageTypes type) {
    // The old effect goes off before the switch picks another, so two effects are not left showing
    // together.
    if (_currentDebuffEffect)
        _currentDebuffEffect->SetActive(false);
    switch (type) {
        case ContinuousDamageTypes::Burn:
            _currentDebuffEffect = BurnDebuffEffect;
            break;
        case ContinuousDamageTypes::Poison:
            _currentDebuffEffect = PoisonDebuffEffect;
            break;
        case ContinuousDamageTypes::Stun:
            _currentDebuffEffect = StunDebuffEffect;
            break;
        default:
            break;
    }
    if (_currentDebuffEffect)
        _currentDebuffEffect->SetActive(true);
}

}  // namespace Glimmets::PvP
