/*
 * Runs a bot's decision loop and carries out what the mode handler picks. MakeDecision hands over
 * to the handler, which reads a GetCombatState snapshot and calls back into an action or an
 * attack. The movement actions and TryEvolve re-arm the timer through OnDecisionApplied, whereas
 * an attack hooks the used skill's completion, and OnSkillUseCompleted then makes the next
 * decision. Init has to come first, since it binds the bot and builds the handler.
 * StopMakingDecisions cuts timers and listeners, and the next MakeDecision that gets past a
 * running skill restores the handler's.
 */
#include "battle/bots/decisions/AIDecisionMaker.h"

#include <algorithm>
#include <memory>

#include "battle/bots/PvPAICombatController.h"
#include "battle/bots/PvPAIStateMachine.h"
#include "battle/bots/decisions/AIDecisionContagionGameMode.h"
#include "battle/bots/decisions/AIDecisionMakerDefaultGameMode.h"
#include "battle/bots/decisions/AIDecisionMakerTreasureGameMode.h"
#include "battle/bots/decisions/AIDecisionMakerWantedGameMode.h"
#include "battle/bots/states/PvPAIChaseEnemyState.h"
#include "battle/bots/states/PvPAIGatherItemState.h"
#include "battle/bots/states/PvPAIHoldStates.h"
#include "battle/bots/states/PvPAIRoamingState.h"
#include "battle/bots/states/PvPAIRunAwayFromClosestEnemyState.h"
#include "battle/bots/states/PvPAISkillUseState.h"
#include "battle/characters/BattleTimers.h"
#include "battle/characters/PvPGlimmetController.h"
#include "battle/characters/evolution/GlimmetEvolveController.h"
#include "battle/characters/health/PvPCharacterHealthController.h"
#include "battle/interfaces/Skill.h"
#include "battle/scene/PvPCombatController.h"
#include "battle/scene/PvPControllerService.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/math/Vectors.h"
#include "engine/physics/Physics.h"
#include "foundation/prefs/PrefDataUtility.h"
#include "foundation/services/ServiceLocator.h"
#include "online/data/PvpPersistentSceneData.h"
#include "online/user/UserDataService.h"

namespace Glimmets::PvP {
namespace {

constexpr float kAimHeight = 0.5f;
// NextSkill starts its search here, so a skill with 100 or more left on its cooldown is not picked
// as the closest to ready.
constexpr float kNoCooldownBound = 100;

// The signed-in user's fame, in 0..1000: the host's fame sets every bot's difficulty.
int LocalFame() {
    auto* locator = ServiceLocator::Instance();
    auto* users = locator ? locator->Get<UserDataService>() : nullptr;
    // The conditional yields a temporary optional, which the const reference keeps alive to the
    // end of the function.
    const auto& profile = users ? users->userData.profileData : std::nullopt;
    const int fame = profile && profile->userBalance ? profile->userBalance->CurrentFame : 0;
    return std::clamp(fame, 0, AIDecisionMaker::kMaxFame);
}

// Empty when no mode is selected. The callers differ on that: MakeHandler then falls back to Duel,
// while PickLevelData does not count it as a Duel.
std::optional<GameModeType> SelectedMode() {
    const auto& mode = PvpPersistentSceneData::SelectedMode;
    return mode ? std::optional<GameModeType>(mode->GameModeType) : std::nullopt;
}

// A state derived from S matches too; a null machine or no current state gives false.
template <class S>
bool InState(const PvPAIStateMachine* machine) {
    return machine && dynamic_cast<S*>(machine->CurrentState());
}

}  // namespace

AIDecisionMaker::AIDecisionMaker() = default;
AIDecisionMaker::~AIDecisionMaker() = default;

// Binding comes before PickLevelData and MakeHandler, which both read the bound bot. A repeated
// Init restarts the peace time, reads the fame again and replaces the handler, but keeps the
// skills already taken.
void AIDecisionMaker::Init(PvP::PvPAIStateMachine& machine) {
    auto* service = machine.PvPControllerService.Get();
    auto* roster = service ? service->CombatController.Get() : nullptr;
    IsEvolutionActive = roster && roster->IsEvolveActive;
    PvPAIStateMachine = &machine;
    IsInitialized = true;
    // Without a GlimmetController the flag stays unset, so a later Init can still take the skills.
    if (!_skillsTaken && machine.GlimmetController) {
        _skills = machine.GlimmetController->Skills;
        _skillsTaken = true;
    }
    _fame = LocalFame();
    _peaceTime = engine::Time::time() + kPeaceSeconds;
    PickLevelData();
    currentGameModeDecisionMaker = MakeHandler();
    // The new handler has set up its own listeners, so the first decision must not go through
    // ResumeEvents.
    _decisionsStopped = false;
    MakeDecision();
}

// Entry 2 is for a Duel, 1 for a user with more than one match played, 0 otherwise. The index is
// cut to the last entry: with two entries a Duel uses entry 1, and an empty list gives default
// data.
void AIDecisionMaker::PickLevelData() {
    const auto& datas = PvPAIStateMachine ? PvPAIStateMachine->AiDatas : AiDatas;
    int index = 0;
    if (SelectedMode() == GameModeType::Duel)
        index = 2;
    else if (PrefCacheSystem::PrefDataUtility::TotalMatchNumber() > 1)
        index = 1;
    AIData =
        datas.empty() ? AILevelData{} : datas[std::min(index, static_cast<int>(datas.size()) - 1)];
}

std::unique_ptr<AIDecisionMakerGameModeHandler> AIDecisionMaker::MakeHandler() {
    auto& machine = *PvPAIStateMachine;
    // Modes without a case of their own share the default handler.
    switch (SelectedMode().value_or(GameModeType::Duel)) {
        case GameModeType::TreasureHunt:
            return std::make_unique<AIDecisionMakerTreasureGameMode>(*this, machine);
        case GameModeType::Contagion:
            return std::make_unique<AIDecisionContagionGameMode>(*this, machine);
        case GameModeType::Wanted:
            return std::make_unique<AIDecisionMakerWantedGameMode>(*this, machine);
        default:
            return std::make_unique<AIDecisionMakerDefaultGameMode>(*this, machine);
    }
}

void AIDecisionMaker::MakeDecision() {
    if (!PvPAIStateMachine || !currentGameModeDecisionMaker)
        return;
    // A running skill is not interrupted: the decision is tried again every 0.1 seconds until the
    // bot has left the skill state. Killing the old retry first keeps a single one pending.
    if (InState<PvPAISkillUseState>(PvPAIStateMachine.Get())) {
        _reMakeDecisionTween.Kill();
        _reMakeDecisionTween =
            BattleTimers::After(*this, kSkillRetrySeconds, [this] { MakeDecision(); });
        return;
    }
    // Stopped decisions have no flag to clear from outside; simply deciding again brings the
    // handler's listeners back.
    if (_decisionsStopped) {
        _decisionsStopped = false;
        currentGameModeDecisionMaker->ResumeEvents();
    }
    currentGameModeDecisionMaker->MakeDecision();
}

void AIDecisionMaker::OnDecisionApplied() {
    DecisionMakeTween.Kill();
    const float fame = static_cast<float>(_fame) / kMaxFame;
    const bool chasing = InState<PvPAIChaseEnemyState>(PvPAIStateMachine.Get());
    const float delay =
        engine::Random::Range(1.0f, 1.25f) * (chasing ? 0.75f - 0.45f * fame : 1 - 0.9f * fame);
    DecisionMakeTween = BattleTimers::After(*this, delay, [this] { MakeDecision(); });
}

void AIDecisionMaker::StopMakingDecisions() {
    DecisionMakeTween.Kill();
    _reMakeDecisionTween.Kill();
    if (currentGameModeDecisionMaker)
        currentGameModeDecisionMaker->UnSubscribeEvents();
    UnhookSkillCompletion();
    // With the completion listener gone nothing else would clear this flag, and
    // AttackWithSelectedSkill would refuse from then on.
    _atCharacterAnySkillState = false;
    _decisionsStopped = true;
}

void AIDecisionMaker::ClaimCharacterControl() {
    if (auto* machine = PvPAIStateMachine.Get())
        machine->SwitchState(std::make_unique<PvPAIFrozenState>(*machine));
}

// The flag and the hook are cleared before the frozen check, so a frozen bot does not keep a stale
// skill use.
void AIDecisionMaker::OnSkillUseCompleted() {
    _atCharacterAnySkillState = false;
    UnhookSkillCompletion();
    auto* machine = PvPAIStateMachine.Get();
    if (!machine || InState<PvPAIFrozenState>(machine))
        return;
    // The skill state has to be left first; otherwise MakeDecision would only schedule another
    // retry.
    machine->ChangeCurrentStateToRoam(*machine);
    MakeDecision();
}

// At most one completion is hooked: a new skill use replaces the previous listener.
void AIDecisionMaker::HookSkillCompletion(int index) {
    UnhookSkillCompletion();
    Skill* skill = SkillAt(index);
    if (!skill)
        return;
    _hookedSkill = skill;
    _completionToken = skill->OnAnimationComplete.Add([this] { OnSkillUseCompleted(); }, this);
}

void AIDecisionMaker::UnhookSkillCompletion() {
    if (_hookedSkill && _completionToken)
        _hookedSkill->OnAnimationComplete.Remove(_completionToken);
    _hookedSkill.Reset();
    _completionToken = 0;
}

// The two ranges are 10 and 5, doubled to 20 and 10 at 1000 fame. Without a bot combat controller
// the result is a default snapshot.
PvPAICombatState AIDecisionMaker::GetCombatState() const {
    auto* machine = PvPAIStateMachine.Get();
    auto* combat = machine && machine->CombatController
                       ? machine->CombatController->GetType<PvPAICombatController>()
                       : nullptr;
    if (!combat)
        return {};
    const float f = static_cast<float>(GetFameFactor());
    return combat->GetCloseTargets(10 * (1 + f), 5 * (1 + f));
}

int AIDecisionMaker::GetFameFactor() const {
    // Integer division makes this a step, not a ramp: 999 / 1000 is 0 and 1000 / 1000 is 1.
    const int share = _fame / kMaxFame;
    return share * share;
}

float AIDecisionMaker::AttackInterval() const {
    return 3 - 2.5f * static_cast<float>(GetFameFactor());
}

// The threshold drops by 0.01 a second and reaches its floor of 0.15 after 60 seconds; at 1000
// fame it drops by 0.03 and gets there after 20. Longer battles thus make the bot stand its ground
// at lower health.
float AIDecisionMaker::RunAwayHealth() const {
    auto* machine = PvPAIStateMachine.Get();
    if (!machine)
        return 0.15f;
    const double seconds = static_cast<double>(engine::CurrentClock().SteadyMilliseconds() -
                                               machine->BattleStartTime) /
                           1000.0;
    const double threshold = 0.75 - seconds * (0.01 + 0.02 * GetFameFactor());
    return static_cast<float>(std::max(0.15, threshold));
}

bool AIDecisionMaker::IsHealing() const {
    auto* health = PvPAIStateMachine ? PvPAIStateMachine->HealthController() : nullptr;
    return health && health->IsHealing;
}

bool AIDecisionMaker::IsInCombat(const PvPAICombatState* snapshot) const {
    return snapshot && snapshot->HasEnemies();
}

// _nextAttackAt starts at 0, so the first attack does not have to wait for an interval.
bool AIDecisionMaker::IsTimeToAttack() const {
    return _nextAttackAt < engine::Time::time();
}

bool AIDecisionMaker::IsPeaceOver() const {
    return _peaceTime < engine::Time::time();
}

Skill* AIDecisionMaker::SkillAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_skills.size()))
        return nullptr;
    return _skills[index].Get();
}

// Slot 2 is withheld while evolution is active, so an order of 2, 1, 0 then effectively starts at
// slot 1.
bool AIDecisionMaker::IsSkillReady(int index) const {
    if (index == 2 && IsEvolutionActive)
        return false;
    Skill* skill = SkillAt(index);
    return skill && !skill->IsOnCooldown;
}

bool AIDecisionMaker::IsEnemyInSkillRange(int index, const PvPCharacterStateMachine& target) {
    return IsInSkillRange(index, target.transform());
}

bool AIDecisionMaker::IsInSkillRange(int index, engine::Transform& target) {
    Skill* skill = SkillAt(index);
    auto* machine = PvPAIStateMachine.Get();
    if (!skill || !machine)
        return false;
    const engine::Vector3 from = machine->transform().position();
    const engine::Vector3 to = target.position();
    const engine::Vector3 up(0, kAimHeight, 0);
    if (engine::Physics::Raycast(from + up, to - from + up, skill->Range,
                                 skill->SkillBreakerLayerMask))
        return false;
    // With the default slack of 2 and cap of 10, a range of 6 reaches 8 and a range of 9 reaches
    // 10, not 11.
    const float reach =
        std::min(_maxSkillUseRange, skill->Range + _skillRangeOutOfDistanceOffsetValue);
    if (engine::Vec::Distance(transform().position(), to) > reach)
        return false;
    // Written only once both checks have passed, so a failed test leaves the skill's former target
    // in place.
    skill->TargetCharacter = &target;
    return true;
}

// The slot must hold a skill; the callers make sure of it through IsSkillReady.
void AIDecisionMaker::UseSkillAt(int index, const engine::Vector3& point) {
    SkillAt(index)->Use(point);
    _currentlyUsedSkillIndex = index;
    HookSkillCompletion(index);
    _nextAttackAt = engine::Time::time() + AttackInterval();
}

// Order is preference: a later skill is tried only when the earlier ones are on cooldown or cannot
// reach. The range check also sets the skill's target, so it has to run before the use. The
// decision timer is not re-armed here; the hooked completion brings the next decision.
int AIDecisionMaker::Attack(const std::vector<int>& order, PvPCharacterStateMachine& enemy,
                            float directionalFactor) {
    for (int index : order) {
        if (!IsSkillReady(index) || !IsEnemyInSkillRange(index, enemy))
            continue;
        const engine::Transform& t = enemy.transform();
        if (auto* bot = PvPAIStateMachine.Get())
            engine::Log::Info(bot->LogName() + " attacks " + enemy.LogName() + " with skill " +
                              std::to_string(index));
        UseSkillAt(index,
                   t.position() + BotGeometry::Lead(t.forward(), directionalFactor,
                                                    enemy.MovementVelocity, SkillAt(index)->Speed));
        return index;
    }
    return -1;
}

int AIDecisionMaker::AttackToPosition(const std::vector<int>& order, engine::Transform& target) {
    for (int index : order) {
        if (!IsSkillReady(index) || !IsInSkillRange(index, target))
            continue;
        UseSkillAt(index, target.position());
        return index;
    }
    return -1;
}

bool AIDecisionMaker::AttackWithSelectedSkill(int index, float delay, bool useDataDelay) {
    // The caller's delay is ignored in this case.
    if (useDataDelay)
        delay = AttackInterval();
    Skill* skill = SkillAt(index);
    if (!skill || !IsSkillReady(index) || _atCharacterAnySkillState)
        return false;
    // Held until the completion is heard or decisions are stopped, which keeps a second such use
    // from overlapping this one.
    _atCharacterAnySkillState = true;
    skill->Use();
    _currentlyUsedSkillIndex = index;
    HookSkillCompletion(index);
    _nextAttackAt = engine::Time::time() + delay;
    return true;
}

// With no skill ready and cooldowns of 6, 4 and 4 seconds left for the order 2, 1, 0, the result
// is 1: the strict comparison keeps the earlier slot on a tie.
int AIDecisionMaker::NextSkill(const std::vector<int>& order) const {
    for (int index : order)
        if (IsSkillReady(index))
            return index;
    int next = 0;
    float best = kNoCooldownBound;
    for (int index : order) {
        Skill* skill = SkillAt(index);
        if (skill && skill->RemainingCooldown < best) {
            best = skill->RemainingCooldown;
            next = index;
        }
    }
    return next;
}

void AIDecisionMaker::ChaseEnemy(PvPCharacterStateMachine& enemy, float distance,
                                 const std::string& label) {
    OnDecisionApplied();
    auto* machine = PvPAIStateMachine.Get();
    if (!machine)
        return;
    // A chase is started anew even when one is running, so that the latest target, distance and
    // snapshot take effect.
    machine->SwitchState(
        std::make_unique<PvPAIChaseEnemyState>(*machine, enemy, distance, GetCombatState(), label));
}

// A bot that is already roaming keeps its state, and only the timer is renewed; the new label is
// then not used. RunAway works the same way.
void AIDecisionMaker::RandomRoam(const std::string& label) {
    OnDecisionApplied();
    auto* machine = PvPAIStateMachine.Get();
    if (machine && !InState<PvPAIRoamingState>(machine))
        machine->SwitchState(std::make_unique<PvPAIRoamingState>(*machine, label));
}

void AIDecisionMaker::RunAway(const std::string& label) {
    OnDecisionApplied();
    auto* machine = PvPAIStateMachine.Get();
    if (machine && !InState<PvPAIRunAwayFromClosestEnemyState>(machine))
        machine->SwitchState(std::make_unique<PvPAIRunAwayFromClosestEnemyState>(
            *machine, label, ChangeEscapePointInterval));
}

void AIDecisionMaker::AttackToItem(engine::Transform& item) {
    OnDecisionApplied();
    auto* machine = PvPAIStateMachine.Get();
    if (!machine)
        return;
    auto* gathering = dynamic_cast<PvPAIGatherItemState*>(machine->CurrentState());
    // Heading for the same item again would restart the state for nothing; a different item
    // replaces it.
    if (gathering && gathering->Item == &item)
        return;
    Skill* basic = SkillAt(0);
    machine->SwitchState(
        std::make_unique<PvPAIGatherItemState>(*machine, basic ? basic->Range : 0, item));
}

bool AIDecisionMaker::TryEvolve() {
    auto* machine = PvPAIStateMachine.Get();
    auto* glimmet = machine ? machine->GlimmetController.Get() : nullptr;
    auto* evolve = glimmet ? glimmet->GlimmetEvolveController.Get() : nullptr;
    // The bot gives up its turn only when it really evolves; on false the handler goes on with its
    // other choices.
    if (!IsEvolutionActive || !evolve || !evolve->CanEvolve())
        return false;
    evolve->EvolveAI();
    OnDecisionApplied();
    return true;
}

// The handlers return straight after this call, so an override must itself re-arm the timer
// through an action or start a skill whose completion is hooked. Otherwise no further decision
// follows.
void AIDecisionMaker::Combat(PvPCharacterStateMachine&, const PvPAICombatState&) {
    engine::Log::Error("THIS LINE SHOULD NOT BE CALLED! SOMETHING IS WRONG!!");
}

void AIDecisionMaker::CombatPositioning(PvPCharacterStateMachine&) {
    engine::Log::Error("THIS LINE SHOULD NOT BE CALLED! SOMETHING IS WRONG!!");
}

// Decisions are stopped while the handler still exists, so that it can drop its listeners before
// it is destroyed.
void AIDecisionMaker::OnDestroy() {
    StopMakingDecisions();
    currentGameModeDecisionMaker.reset();
}

}  // namespace Glimmets::PvP
