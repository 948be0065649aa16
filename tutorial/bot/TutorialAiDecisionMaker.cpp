/*
 * Runs the bot's decision loop. MakeDecision looks at the enemies nearby, the attack and peace
 * timers and the bot's health, then roams, keeps its distance or fights. Roaming, fleeing and
 * chasing book the next decision through OnDecisionApplied at once, while a used skill books it
 * when its animation completes. A new action must do one of the two, or the loop stops. The
 * derived brain supplies the fighting choices.
 */
#include "tutorial/bot/TutorialAiDecisionMaker.h"

#include <memory>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/math/Vectors.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "foundation/services/FindService.h"
#include "tutorial/bot/TutorialAiCombatController.h"
#include "tutorial/bot/TutorialAiStateMachine.h"
#include "tutorial/bot/TutorialAiStates.h"
#include "tutorial/characters/NumberText.h"
#include "tutorial/characters/TutorialGlimmetController.h"
#include "tutorial/scene/TutorialControllerService.h"
#include "tutorial/skills/TutorialSkill.h"

namespace Glimmets::PvP::Tutorial {
namespace {

// Serves twice: as the health share below which the bot flees, and as the head start it gives
// itself when comparing health with an enemy.
constexpr float kRunAwayBelow = 0.15f;
constexpr float kRoamWhileHealingBelow = 0.7f;
constexpr float kMinDelay = 0.75f;
constexpr float kMaxDelay = 1.25f;

}  // namespace

// A null bot leaves the brain uninitialised. The peace time is set before the first decision
// because MakeDecision reads it: started at 5 s, the bot holds off attacking until after 8 s.
void TutorialAiDecisionMaker::Init(Tutorial::TutorialAiStateMachine* bot) {
    TutorialAiStateMachine = bot;
    if (!bot)
        return;
    IsInitialized = true;
    if (!_skills)
        _skills = bot->GlimmetController;
    pvpControllerService = FindService<TutorialControllerService>();
    _peaceTime = engine::Time::time() + kPeaceSeconds;
    MakeDecision();
}

// Gives null for an id outside the list, so callers treat a bad id like an empty slot.
TutorialSkill* TutorialAiDecisionMaker::SkillAt(int id) const {
    if (!_skills || id < 0 || id >= static_cast<int>(_skills->Skills.size()))
        return nullptr;
    return _skills->Skills[id].Get();
}

void TutorialAiDecisionMaker::MakeDecision() {
    auto* bot = TutorialAiStateMachine.Get();
    if (!bot || bot->IsDead)
        return;
    auto* combat = bot->CombatController
                       ? bot->CombatController->GetType<TutorialAiCombatController>()
                       : nullptr;
    // Without a combat controller the list stays empty, which counts as nobody near.
    const TutorialAiCombatState enemies =
        combat ? combat->GetCloseEnemies(kBoxX, kBoxZ) : TutorialAiCombatState{};
    const float now = engine::Time::time();
    // The order of the cases matters. A bot that is already chasing and still waiting for its next
    // attack only repositions, even when the box is empty, so the enemy passed on may be null.
    // Otherwise it roams if nobody is near, peace still holds, or it is healing below 70% health.
    // Only what is left becomes a fight.
    if (IsInCombat() && !(_nextAttackAt < now))
        CombatPositioning(enemies.ClosestEnemy);
    else if (enemies.Enemies.empty() || !(_peaceTime < now) ||
             (IsHPBelow(kRoamWhileHealingBelow) && IsHealing()))
        RandomRoam("Roam");
    else
        Combat(enemies.ClosestEnemy);
}

bool TutorialAiDecisionMaker::IsInCombat() const {
    auto* bot = TutorialAiStateMachine.Get();
    auto* state = bot ? bot->CurrentState() : nullptr;
    // Compares the exact type, so a state derived from the chase state would not count as combat.
    return state && typeid(*state) == typeid(TutorialAiChaseEnemyState);
}

bool TutorialAiDecisionMaker::IsTimeToAttack() const {
    return _nextAttackAt < engine::Time::time();
}

bool TutorialAiDecisionMaker::IsHPBelow(float ratio) const {
    auto* bot = TutorialAiStateMachine.Get();
    return bot && bot->GetHealthPercent() < ratio;
}

bool TutorialAiDecisionMaker::IsHealing() const {
    auto* bot = TutorialAiStateMachine.Get();
    auto* combat = bot ? bot->CombatController.Get() : nullptr;
    auto* health = combat ? combat->CharacterHealthController.Get() : nullptr;
    return health && health->IsHealing;
}

bool TutorialAiDecisionMaker::IsSkillReady(int id) const {
    auto* skill = SkillAt(id);
    return skill && !skill->IsOnCooldown;
}

bool TutorialAiDecisionMaker::IsEnemyInSkillRange(int id, TutorialCharacterStateMachine* enemy) {
    auto* skill = SkillAt(id);
    auto* bot = TutorialAiStateMachine.Get();
    if (!skill || !bot)
        return false;
    // The ray is only cast when some layer can break the skill and an enemy is given. After that
    // the skill's own target search decides, so the enemy passed in serves only for the blocking
    // test.
    if (skill->SkillBreakerLayerMask != 0 && enemy) {
        const engine::Vector3 from = bot->transform().position();
        const engine::Vector3 direction = enemy->transform().position() - from;
        if (engine::Physics::Raycast(from, direction, skill->Range, skill->SkillBreakerLayerMask))
            return false;
    }
    return skill->GetTargetCharacter();
}

int TutorialAiDecisionMaker::Attack(const std::vector<int>& skillOrder,
                                    TutorialCharacterStateMachine* enemy) {
    // Uses at most one skill, the first in the order that is ready and in range. For 2, 1, 0 with
    // skill 2 on cooldown, skill 1 is tried next. The attack gap starts only when a skill is used.
    for (int id : skillOrder) {
        if (IsSkillReady(id) && IsEnemyInSkillRange(id, enemy)) {
            UseSkill(id);
            _nextAttackAt = engine::Time::time() + kAttackGap;
            return id;
        }
    }
    return -1;
}

// A creature's brain must override this and CombatPositioning; the base versions only log and book
// no further decision.
void TutorialAiDecisionMaker::Combat(TutorialCharacterStateMachine* /*enemy*/) {
    engine::Log::Error("THIS LINE SHOULD NOT BE CALLED! SOMETHING IS WRONG!!");
}

void TutorialAiDecisionMaker::CombatPositioning(TutorialCharacterStateMachine* /*enemy*/) {
    engine::Log::Error("THIS LINE SHOULD NOT BE CALLED! SOMETHING IS WRONG!!");
}

// With two skills cooling down for 5 s and 2 s, the second one's range is taken. If no skill in
// the order can be found, or all have 100 s or more left, skill 0 is the fallback. A range of 8
// with an offset of -4 gives 4.
float TutorialAiDecisionMaker::NextSkillRange(const std::vector<int>& skillOrder) {
    const int offset = engine::Random::Range(-4, 4);
    float smallest = 100;
    int remembered = 0;
    for (int id : skillOrder) {
        auto* skill = SkillAt(id);
        if (!skill)
            continue;
        if (!skill->IsOnCooldown)
            return skill->Range + static_cast<float>(offset);
        if (skill->RemainingCooldown < smallest) {
            smallest = skill->RemainingCooldown;
            remembered = id;
        }
    }
    auto* skill = SkillAt(remembered);
    return (skill ? skill->Range : 0.0f) + static_cast<float>(offset);
}

// Builds a new state even when already chasing, so that the newly drawn distance takes effect.
void TutorialAiDecisionMaker::ChaseEnemy(TutorialCharacterStateMachine* enemy, float distance,
                                         const std::string& tooltip) {
    if (auto* bot = TutorialAiStateMachine.Get())
        bot->SwitchState(
            std::make_unique<TutorialAiChaseEnemyState>(*bot, enemy, distance, tooltip));
    OnDecisionApplied();
}

void TutorialAiDecisionMaker::RunAway(TutorialCharacterStateMachine* enemy) {
    // Booked before the early return, so a bot that is already fleeing keeps deciding. It then
    // stays in its current state, with the enemy it was given earlier.
    OnDecisionApplied();
    auto* bot = TutorialAiStateMachine.Get();
    if (!bot || dynamic_cast<TutorialAiRunAwayFromClosestEnemyState*>(bot->CurrentState()))
        return;
    bot->SwitchState(std::make_unique<TutorialAiRunAwayFromClosestEnemyState>(*bot, enemy));
}

void TutorialAiDecisionMaker::RandomRoam(const std::string& tooltip) {
    OnDecisionApplied();
    auto* bot = TutorialAiStateMachine.Get();
    if (!bot || dynamic_cast<TutorialAiRoamingState*>(bot->CurrentState()))
        return;
    bot->SwitchState(std::make_unique<TutorialAiRoamingState>(*bot, tooltip));
}

void TutorialAiDecisionMaker::UseSkill(int id) {
    auto* skill = SkillAt(id);
    if (!skill)
        return;
    // Listens before using the skill, so a completion raised during Use is not missed.
    skill->OnAnimationComplete.Add(this, &TutorialAiDecisionMaker::OnDecisionApplied);
    skill->Use();
}

// Drops the listeners and the pending call before booking a new one, so there is never more than
// one decision waiting, however often this is called.
void TutorialAiDecisionMaker::OnDecisionApplied() {
    StopListeningAppliedDecisions();
    DecisionMakeTween.Kill();
    DecisionMakeTween = engine::Tweens::DelayedCall(
        *this, engine::Random::Range(kMinDelay, kMaxDelay), [this] { MakeDecision(); }, true);
}

void TutorialAiDecisionMaker::StopMakingDecisions() {
    DecisionMakeTween.Kill();
    StopListeningAppliedDecisions();
}

void TutorialAiDecisionMaker::StopListeningAppliedDecisions() {
    if (!_skills)
        return;
    // Which skill was used is not remembered, so the listener is removed from every one.
    for (const auto& skill : _skills->Skills)
        if (skill)
            skill->OnAnimationComplete.Remove(this, &TutorialAiDecisionMaker::OnDecisionApplied);
}

// In each case the bot flees, attacks or repositions, and the next decision follows from that.
// When no skill can be used it closes in or backs off to a skill's range instead.
void TutorialZovezoDuveDecisionMaker::Combat(TutorialCharacterStateMachine* enemy) {
    if (IsHPBelow(kRunAwayBelow)) {
        RunAway(enemy);
    } else if (IsTimeToAttack()) {
        if (Attack(_attackingSkillUseOrder, enemy) == -1)
            CombatPositioning(enemy);
    } else {
        auto* bot = TutorialAiStateMachine.Get();
        const float enemyHealth = enemy ? enemy->GetHealthPercent() : 0.0f;
        // Reached from MakeDecision only when the bot is not chasing. At 50% health against 60%,
        // 0.65 / 0.6 is above 1 and it stays; at 40%, 0.55 / 0.6 is below 1 and it flees. The
        // check for health above 0 comes first to avoid dividing by 0, and sends a missing enemy
        // to RunAway.
        if (bot && enemyHealth > 0 && (bot->GetHealthPercent() + kRunAwayBelow) / enemyHealth > 1)
            CombatPositioning(enemy);
        else
            RunAway(enemy);
    }
}

void TutorialZovezoDuveDecisionMaker::CombatPositioning(TutorialCharacterStateMachine* enemy) {
    // The offset is drawn anew on each call, so the bot's distance shifts from one decision to the
    // next.
    const float distance = NextSkillRange(_positioningSkillUseOrder);
    ChaseEnemy(enemy, distance, "ComPos-" + DefaultNumber(distance));
}

}  // namespace Glimmets::PvP::Tutorial
