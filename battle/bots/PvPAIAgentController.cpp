/*
 * Steers one nav-mesh agent and remembers the last point it accepted, so asking for the same point
 * again costs no second path search. Switching the agent on or off, or warping it, forgets that
 * point, and the next request goes through even if it is the same.
 */
#include "battle/bots/PvPAIAgentController.h"

#include "battle/arena/MapBase.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/navigation/NavMesh.h"
#include "online/data/PvpPersistentSceneData.h"

namespace Glimmets::PvP {

void PvPAIAgentController::EnableAgent() {
    if (Agent && !Agent->enabled()) {
        _destination.reset();
        Agent->SetEnabled(true);
    }
}

void PvPAIAgentController::DisableAgent() {
    if (Agent && Agent->enabled()) {
        _destination.reset();
        Agent->SetEnabled(false);
    }
}

void PvPAIAgentController::SetDestination(const engine::Vector3& point) {
    if (!Agent || !Agent->enabled() || !Agent->gameObject().activeInHierarchy() ||
        _destination == point)
        return;
    // A refused point is not remembered, so the same point is tried again on the next call.
    if (Agent->SetDestination(point))
        _destination = point;
    else
        _destination.reset();
}

void PvPAIAgentController::Warp(const engine::Vector3& position) {
    _destination.reset();
    if (Agent)
        Agent->Warp(position);
}

engine::Vector3 PvPAIAgentController::GetRandomPosition() const {
    auto* map = PvpPersistentSceneData::CurrentMap.Get();
    // A map of 40 by 20 gives x from -20 to 20 and z from -10 to 10; without a map both draws are
    // 0 and the origin is sampled.
    const engine::Vector2 half = map ? map->MapSize / 2.0f : engine::Vector2(0.0f);
    const float x = engine::Random::Range(-half.x, half.x);
    const float z = engine::Random::Range(-half.y, half.y);
    auto hit = engine::NavMesh::SamplePosition({x, 0, z}, kSampleDistance);
    return hit ? hit->position : transform().position();
}

}  // namespace Glimmets::PvP
