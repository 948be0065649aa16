/*
 * Paces decisions and episodes: FixedUpdate counts steps, RequestDecision stores the observations
 * before it asks for actions, and Close starts the next episode.
 */
#include "devtools/agent/Agent.h"

namespace Glimmets::PvP {

void Agent::OnEnable() {
    if (begun_)
        return;
    begun_ = true;
    OnEpisodeBegin();
}

void Agent::FixedUpdate() {
    // With a period of 5, decisions fall on steps 5, 10 and 15; a period of 0 makes none.
    if (DecisionPeriod > 0 && ++steps_ % DecisionPeriod == 0)
        RequestDecision();
}

void Agent::RequestDecision() {
    VectorSensor sensor;
    CollectObservations(sensor);
    lastObservations_ = sensor.values();
    ActionBuffers actions;
    actions.ContinuousActions.assign(ContinuousActionCount, 0.0f);
    actions.DiscreteActions.assign(DiscreteBranchCount, 0);
    Heuristic(actions);
    OnActionReceived(actions);
}

void Agent::Close(EpisodeEnd end) {
    lastEnd_ = end;
    ++completedEpisodes_;
    // Cleared before OnEpisodeBegin, so a reward added there counts for the new episode.
    cumulativeReward_ = 0;
    OnEpisodeBegin();
}

}  // namespace Glimmets::PvP
