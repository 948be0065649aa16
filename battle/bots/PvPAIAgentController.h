#pragma once

#include <optional>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/navigation/NavMeshAgent.h"

namespace Glimmets::PvP {

// Walks a bot over the nav mesh: the agent switch, its destination, and the roaming target with
// the distance at which a target counts as reached (set on the template). The destination the
// agent already walks to is not asked for again, so its path is worked out once per point. Main
// thread only.
class PvPAIAgentController : public engine::Behaviour {
public:
    static constexpr float kSampleDistance = 3;

    engine::Ref<engine::NavMeshAgent> Agent;
    float ReachDistance = 1;
    engine::Vector3 TargetPosition{0.0f};

    void EnableAgent();
    void DisableAgent();
    // Ignored while the agent is off.
    void SetDestination(const engine::Vector3& point);
    // Puts the agent at the mesh point nearest position, without a destination.
    void Warp(const engine::Vector3& position);
    void SetTargetPosition(const engine::Vector3& point) { TargetPosition = point; }
    // The mesh point nearest a random point of the map (within 3 units); this object's own
    // position when none is that close.
    engine::Vector3 GetRandomPosition() const;

private:
    std::optional<engine::Vector3> _destination;
};

}  // namespace Glimmets::PvP
