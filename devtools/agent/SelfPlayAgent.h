#pragma once

#include <array>

#include "devtools/agent/Agent.h"
#include "engine/Ref.h"
#include "engine/math/MathTypes.h"

namespace Glimmets::PvP {

class PvPAIStateMachine;
class TestSceneSettings;

// The learning side of the test scene's self-play loop, on the learning-bot template: it
// observes its bot and the rule-based opponent, turns actions into a navigation target and a
// skill use, shapes the rewards, counts each episode's winner into the test scene's scores and
// matrix, and asks the test scene for the next pair when an episode closes. Its delayed revives
// are owned by the bot they revive. Main thread only.
class SelfPlayAgent : public Agent {
public:
    static constexpr int kHistory = 10;
    static constexpr float kMoveReach = 3;
    static constexpr float kScanHalfExtent = 20;
    static constexpr float kReviveDelay = 0.2f;

    engine::Ref<TestSceneSettings> TestScene;
    engine::Ref<PvPAIStateMachine> _ml;
    engine::Ref<PvPAIStateMachine> _ai;
    engine::Vector3 _mlSpawnPos{0.0f};
    engine::Vector3 _aiSpawnPos{0.0f};
    bool _swapPos = false;
    int _gameMode = 0;
    bool _endEpisode = false;
    std::array<engine::Vector2, kHistory> _lastDirections{};
    float _lastMLHP = 0;
    float _lastAIHP = 0;
    bool _mlAlive = false;
    bool _aiAlive = false;
    // Editor: the mode's round time; an episode in which nobody died by then is interrupted.
    float _episodeSeconds = 0;  // 0: no time limit
    float _episodeStartedAt = 0;
    bool _timedOut = false;

    // Binds the two bots of the test scene's roster; called right after the spawn.
    void Init(TestSceneSettings& testScene);
    // The reward step, at the end of every observation collection.
    void GiveRewards();

    void OnEpisodeBegin() override;
    void CollectObservations(VectorSensor& sensor) override;
    void OnActionReceived(const ActionBuffers& actions) override;
    void Heuristic(ActionBuffers& actions) override;

private:
    // Moves a bot to its start point with full health, or revives it there a moment later.
    void Restart(PvPAIStateMachine& bot, const engine::Vector3& start, bool SelfPlayAgent::*alive);
    void CountResult(bool learnerWon);
};

}  // namespace Glimmets::PvP
