/*
 * Runs two bots against each other in repeated episodes and scores the one that carries this
 * component. Init binds both bots, and OnEpisodeBegin puts them back at their start points. In a
 * decision, CollectObservations records the state and calls GiveRewards, which may set
 * _endEpisode; OnActionReceived, later in the same decision, sees that flag and closes the episode
 * instead of steering the bot. The rewards therefore judge the moves of earlier decisions, kept in
 * _lastDirections.
 */
#include "devtools/agent/SelfPlayAgent.h"

#include <glm/geometric.hpp>

#include "battle/bots/PvPAIAgentController.h"
#include "battle/bots/PvPAICombatController.h"
#include "battle/bots/PvPAIStateMachine.h"
#include "battle/bots/decisions/AIDecisionMaker.h"
#include "battle/characters/PvPGlimmetController.h"
#include "battle/characters/health/PvPCharacterHealthController.h"
#include "battle/characters/rage/PvpCharacterRageController.h"
#include "battle/interfaces/PvPUIController.h"
#include "battle/interfaces/Skill.h"
#include "battle/scene/PvPCombatController.h"
#include "battle/scene/PvPControllerService.h"
#include "devtools/test_scene/TestSceneSettings.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "online/data/PvpPersistentSceneData.h"

namespace Glimmets::PvP {
namespace {

constexpr float kApproachBase = 0.75f;
constexpr float kRewardScale = 0.001f;
constexpr float kDealtFactor = 10;
constexpr float kJitterLimit = 2.5f;
constexpr float kJitterBase = 2;
constexpr float kWinReward = 0.25f;
constexpr float kLossReward = -0.1f;
constexpr float kNormaliseEpsilon = 0.00001f;
constexpr int kDiscreteSkills = 3;

int CreatureId(const PvPAIStateMachine& bot) {
    auto* glimmet = bot.GlimmetController.Get();
    return glimmet ? glimmet->PersistentData.GlimmetId : 0;
}

void SetAgent(PvPAIStateMachine* bot, bool on) {
    auto* agent = bot ? bot->AgentController.Get() : nullptr;
    if (!agent)
        return;
    if (on)
        agent->EnableAgent();
    else
        agent->DisableAgent();
}

bool AgentOn(const PvPAIStateMachine& bot) {
    auto* controller = bot.AgentController.Get();
    auto* agent = controller ? controller->Agent.Get() : nullptr;
    return agent && agent->enabled();
}

void DestroyClones() {
    // Only the names of root objects are tested; a clone parented under a root with another name
    // stays.
    for (engine::Scene* scene : engine::Engine::Current().scenes().LoadedScenes())
        for (engine::GameObject* root : scene->GetRootGameObjects())
            if (root->name().find("(Clone)") != std::string::npos)
                engine::Destroy(root);
}

}  // namespace

void SelfPlayAgent::Init(TestSceneSettings& testScene) {
    TestScene = &testScene;
    const auto& mode = PvpPersistentSceneData::SelectedMode;
    _gameMode = mode ? static_cast<int>(mode->GameModeType) : 0;
    if (testScene.PvPCombatController)
        for (const auto& [id, ref] : testScene.PvPCombatController->AllPlayers) {
            auto* bot = ref ? ref->GetType<PvPAIStateMachine>() : nullptr;
            if (!bot)
                continue;
            // The learner is recognised by the SelfPlayAgent on its own object; a bot without one
            // becomes the opponent, and with several such bots the last one visited is kept.
            if (bot->GetComponent<SelfPlayAgent>()) {
                _ml = bot;
                SetAgent(bot, true);
                _mlSpawnPos = bot->transform().position();
            } else {
                _ai = bot;
                _aiSpawnPos = bot->transform().position();
            }
        }
    _lastDirections = {};
    _mlAlive = _aiAlive = true;
}

// A dead bot comes back after kReviveDelay, and its alive flag is set only then, so GiveRewards
// skips the wait and can't count the same death twice. A living bot is reset at once and its flag
// is left alone.
void SelfPlayAgent::Restart(PvPAIStateMachine& bot, const engine::Vector3& start,
                            bool SelfPlayAgent::*alive) {
    if (bot.IsDead) {
        engine::Ref<PvPAIStateMachine> target = &bot;
        engine::Ref<SelfPlayAgent> self = this;
        engine::Tweens::DelayedCall(bot, kReviveDelay, [target, self, start, alive] {
            // Either object may be gone by the time the delay ends, so both references are tested
            // again.
            if (!target || !self)
                return;
            target->Revive(start);
            self.Get()->*alive = true;
        });
        return;
    }
    bot.transform().SetPosition(start);
    if (auto* health = bot.HealthController())
        health->UpdateHealth(health->StartingHealth, false, true);
}

void SelfPlayAgent::OnEpisodeBegin() {
    auto* ml = _ml.Get();
    auto* ai = _ai.Get();
    // With no learner bound, as when the agent is enabled before Init, nothing is reset.
    if (!ml)
        return;
    DestroyClones();
    // Both agents are switched off before the bots are moved and on again once both restarts have
    // been issued.
    SetAgent(ml, false);
    SetAgent(ai, false);
    const engine::Vector3 mlStart = _swapPos ? _aiSpawnPos : _mlSpawnPos;
    const engine::Vector3 aiStart = _swapPos ? _mlSpawnPos : _aiSpawnPos;
    // Flipped at each start, so the bots trade spawn points from one episode to the next.
    _swapPos = !_swapPos;
    for (auto* bot : {ml, ai})
        if (bot && bot->RageController)
            bot->RageController->ResetRage();
    Restart(*ml, mlStart, &SelfPlayAgent::_mlAlive);
    if (ai)
        Restart(*ai, aiStart, &SelfPlayAgent::_aiAlive);
    SetAgent(ml, true);
    SetAgent(ai, true);
    _endEpisode = false;
    _timedOut = false;
    _episodeStartedAt = engine::Time::time();
    _lastDirections = {};
    // Read after Restart, so the refill of a living bot is not taken for a change. A bot still
    // waiting for its revival is read as it is; its later rise earns nothing, since only drops
    // count, and GiveRewards then stores the new value.
    _lastMLHP = ml->GetHealthPercent();
    _lastAIHP = ai ? ai->GetHealthPercent() : 0;
}

// Adds 32 floats in a fixed order: 12 single values, then the 10 past directions with two each. A
// missing opponent is observed at the learner's own position, with distance 0, id 0 and health 0.
void SelfPlayAgent::CollectObservations(VectorSensor& sensor) {
    auto* ml = _ml.Get();
    auto* ai = _ai.Get();
    const engine::Vector3 own = transform().position();
    const engine::Vector3 other = ai ? ai->transform().position() : own;
    sensor.AddObservation(static_cast<float>(_gameMode));
    sensor.AddObservation(static_cast<float>(ml ? CreatureId(*ml) : 0));
    sensor.AddObservation(static_cast<float>(ai ? CreatureId(*ai) : 0));
    sensor.AddObservation(ml && ml->IsUsingSkill);
    sensor.AddObservation(ai && ai->IsUsingSkill);
    sensor.AddObservation(own.x);
    sensor.AddObservation(own.z);
    sensor.AddObservation(other.x);
    sensor.AddObservation(other.z);
    sensor.AddObservation(glm::distance(own, other));
    sensor.AddObservation(ml ? ml->GetHealthPercent() : 0.0f);
    sensor.AddObservation(ai ? ai->GetHealthPercent() : 0.0f);
    for (const auto& direction : _lastDirections)
        sensor.AddObservation(direction);
    // Comes before the time check, so a death found in this step ends the episode as a result and
    // not as a time-out.
    GiveRewards();
    if (!_endEpisode && _episodeSeconds > 0 &&
        engine::Time::time() - _episodeStartedAt >= _episodeSeconds)
        _endEpisode = _timedOut = true;
}

void SelfPlayAgent::GiveRewards() {
    auto* ml = _ml.Get();
    auto* ai = _ai.Get();
    if (!_aiAlive || !_mlAlive || !ml || !ai)
        return;
    const engine::Vector3 own = transform().position();
    const engine::Vector3 toOther = ai->transform().position() - own;
    auto* glimmet = ml->GlimmetController.Get();
    const Skill* first = glimmet ? glimmet->Skills[0].Get() : nullptr;
    // Without a first skill the range is 0, and the approach reward applies at any distance above
    // 0.
    const float range = first ? first->Range : 0;
    if (glm::length(toOther) > range) {
        const float length = glm::length(toOther);
        const engine::Vector3 unit =
            length > kNormaliseEpsilon ? toOther / length : engine::Vector3(0.0f);
        // Compares the newest move with the direction to the opponent. On level ground, a full
        // move straight at it misses by 0 and earns 0.0075; one straight away misses by 2 and
        // costs 0.0125.
        const float miss = glm::distance(engine::Vector2(unit.x, unit.z), _lastDirections[0]);
        AddReward((kApproachBase - miss) * kRewardScale * kDealtFactor);
    }
    // Sums the 9 changes between neighbouring moves. A sum of 2.5 or less is free; a sum of 3
    // costs (3 - 2) * 0.001 = 0.001.
    float jitter = 0;
    for (int i = 0; i + 1 < kHistory; ++i)
        jitter += glm::distance(_lastDirections[i], _lastDirections[i + 1]);
    if (jitter > kJitterLimit)
        AddReward((jitter - kJitterBase) * -kRewardScale);
    // Damage dealt weighs ten times damage taken: a drop of 10 in the opponent's value earns 0.1,
    // while the same drop in the learner's costs 0.01.
    if (const float h = ai->GetHealthPercent(); h < _lastAIHP)
        AddReward((_lastAIHP - h) * kRewardScale * kDealtFactor);
    // Stored even when health rose, so a later drop is measured from the healed value.
    _lastAIHP = ai->GetHealthPercent();
    if (const float h = ml->GetHealthPercent(); h < _lastMLHP)
        AddReward((_lastMLHP - h) * -kRewardScale);
    _lastMLHP = ml->GetHealthPercent();
    if (ai->IsDead) {
        _aiAlive = false;
        CountResult(true);
    }
    if (ml->IsDead) {
        _mlAlive = false;
        CountResult(false);
    }
}

// Both bots must still exist, as GiveRewards has checked, because their references are followed
// here without a test.
void SelfPlayAgent::CountResult(bool learnerWon) {
    _endEpisode = true;
    auto* scene = TestScene.Get();
    const int learner = CreatureId(*_ml);
    const int opponent = CreatureId(*_ai);
    if (scene) {
        ++(learnerWon ? scene->mlScore : scene->aiScore);
        scene->scoreMatris.Count(learner, opponent,
                                 learnerWon ? ScoreMatrix::Win : ScoreMatrix::Loss);
    }
    // Added before the score text is updated, so the total shown includes it.
    AddReward(learnerWon ? kWinReward : kLossReward);
    if (scene)
        scene->UpdateScoreText(GetCumulativeReward());
}

void SelfPlayAgent::OnActionReceived(const ActionBuffers& actions) {
    if (_endEpisode) {
        // Read before closing, since the close clears both the reward and _timedOut. A total of
        // exactly 0 also closes as interrupted.
        const bool scored = !_timedOut && GetCumulativeReward() != 0;
        if (scored)
            EndEpisode();
        else
            EpisodeInterrupted();
        if (auto* scene = TestScene.Get())
            scene->StartMLTraining();
        // The actions just chosen belong to the closed episode and are dropped.
        return;
    }
    auto* ml = _ml.Get();
    if (!ml || actions.ContinuousActions.size() < 2 || actions.DiscreteActions.empty())
        return;
    const engine::Vector3 p = transform().position();
    const int skill = actions.DiscreteActions[0];
    auto* combat =
        ml->CombatController ? ml->CombatController->GetType<PvPAICombatController>() : nullptr;
    auto* maker = ml->DecisionMaker.Get();
    auto* ai = _ai.Get();
    // The skill index is checked before use, and an attack also needs an enemy found by the scan
    // and the opponent within that skill's range. If any test fails, the bot still moves.
    if (combat && maker && ai && skill >= 0 && skill < kDiscreteSkills &&
        combat->GetCloseTargets(kScanHalfExtent, kScanHalfExtent).ClosestEnemy &&
        maker->IsEnemyInSkillRange(skill, *ai))
        maker->AttackWithSelectedSkill(skill, 1, false);
    if (!AgentOn(*ml))
        SetAgent(ml, true);
    const float a0 = actions.ContinuousActions[0];
    const float a1 = actions.ContinuousActions[1];
    // Actions are offsets from the current position, scaled by kMoveReach: from x 4, z 2, the
    // actions 1 and -0.5 lead to x 7, z 0.5.
    if (auto* agent = ml->AgentController.Get())
        agent->SetDestination({p.x + kMoveReach * a0, p.y, p.z + kMoveReach * a1});
    // Runs from the oldest entry down, because going upwards would copy the newest move into every
    // slot. Index 0 is the latest.
    for (int i = kHistory - 1; i > 0; --i)
        _lastDirections[i] = _lastDirections[i - 1];
    _lastDirections[0] = {a0, a1};
}

void SelfPlayAgent::Heuristic(ActionBuffers& actions) {
    auto* ml = _ml.Get();
    auto* service = ml ? ml->PvPControllerService.Get() : nullptr;
    auto* ui = service ? service->UIController.Get() : nullptr;
    auto* joystick = ui ? ui->VariableJoystick.Get() : nullptr;
    // Without a joystick the moves keep the zeros set by RequestDecision, so the destination is
    // the bot's own position.
    if (joystick && actions.ContinuousActions.size() >= 2) {
        actions.ContinuousActions[0] = joystick->Horizontal();
        actions.ContinuousActions[1] = joystick->Vertical();
    }
    if (!actions.DiscreteActions.empty())
        actions.DiscreteActions[0] = engine::Random::Range(0, kDiscreteSkills);
}

}  // namespace Glimmets::PvP
