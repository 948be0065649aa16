#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace Glimmets::PvP {

// The observations of one decision, in order; booleans as 1 and 0.
class VectorSensor {
public:
    void AddObservation(float value) { values_.push_back(value); }
    void AddObservation(bool value) { values_.push_back(value ? 1.0f : 0.0f); }
    void AddObservation(const engine::Vector2& value) {
        values_.push_back(value.x);
        values_.push_back(value.y);
    }
    const std::vector<float>& values() const { return values_; }

private:
    std::vector<float> values_;
};

// The actions of one decision: continuous values and one value per discrete branch.
struct ActionBuffers {
    std::vector<float> ContinuousActions;
    std::vector<int> DiscreteActions;
};

// The least of a reinforcement-learning agent framework that the self-play loop needs, with no
// trainer or model: every DecisionPeriod fixed steps a decision collects the observations and
// delivers the heuristic's actions. An episode begins when the agent is first enabled and again
// at once after each close; the cumulative reward restarts with it. Main thread only.
class Agent : public engine::Behaviour {
public:
    enum class EpisodeEnd { None, Finished, Interrupted };

    // Editor: the behaviour settings.
    int DecisionPeriod = 5;
    int ContinuousActionCount = 2;
    int DiscreteBranchCount = 1;

    void AddReward(float reward) { cumulativeReward_ += reward; }
    float GetCumulativeReward() const { return cumulativeReward_; }
    void EndEpisode() { Close(EpisodeEnd::Finished); }
    void EpisodeInterrupted() { Close(EpisodeEnd::Interrupted); }
    EpisodeEnd LastEpisodeEnd() const { return lastEnd_; }
    int CompletedEpisodes() const { return completedEpisodes_; }
    // Observations, then the actions: one decision now.
    void RequestDecision();
    const std::vector<float>& LastObservations() const { return lastObservations_; }

    virtual void OnEpisodeBegin() {}
    virtual void CollectObservations(VectorSensor&) {}
    virtual void OnActionReceived(const ActionBuffers&) {}
    virtual void Heuristic(ActionBuffers&) {}

    void OnEnable() override;
    void FixedUpdate() override;

private:
    void Close(EpisodeEnd end);

    float cumulativeReward_ = 0;
    bool begun_ = false;
    int steps_ = 0;
    int completedEpisodes_ = 0;
    EpisodeEnd lastEnd_ = EpisodeEnd::None;
    std::vector<float> lastObservations_;
};

}  // namespace Glimmets::PvP
