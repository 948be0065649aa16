/*
 * Switches the bot's navigation agent on and off, passes velocities to it and picks random places
 * to walk to. Calls that need the agent do nothing when none is set.
 */
#include "tutorial/bot/TutorialAiAgentController.h"

#include "engine/Random.h"
#include "engine/navigation/NavMesh.h"
#include "foundation/services/FindService.h"
#include "tutorial/scene/TutorialControllerService.h"
#include "tutorial/scene/TutorialSceneHolders.h"

namespace Glimmets::PvP::Tutorial {
namespace {

// How far from the picked point a navigation-mesh point may lie.
constexpr float kSampleRadius = 3.0f;

}  // namespace

void TutorialAiAgentController::Awake() {
    _tutorialControllerService = FindService<TutorialControllerService>();
}

void TutorialAiAgentController::EnableAgent() {
    if (Agent && !Agent->enabled())
        Agent->SetEnabled(true);
}

void TutorialAiAgentController::DisableAgent() {
    if (Agent && Agent->enabled())
        Agent->SetEnabled(false);
}

// Picks within a map centred on the origin: a size of 20 by 40 gives x from -10 to 10 and z from
// -20 to 20. Without a map the size is 0, so the search is around the origin.
engine::Vector3 TutorialAiAgentController::GetRandomPosition() const {
    auto* service = _tutorialControllerService.Get();
    auto* creator = service ? service->MapCreator.Get() : nullptr;
    auto* map = creator ? creator->CurrentMap.Get() : nullptr;
    const engine::Vector2 size = map ? map->MapSize : engine::Vector2(0.0f);
    const float x = engine::Random::Range(-size.x / 2, size.x / 2);
    const float z = engine::Random::Range(-size.y / 2, size.y / 2);
    if (auto hit = engine::NavMesh::SamplePosition({x, 0, z}, kSampleRadius))
        return hit->position;
    return transform().position();
}

void TutorialAiAgentController::SetSpeed(const engine::Vector3& velocity) {
    if (Agent)
        Agent->SetVelocity(velocity);
}

}  // namespace Glimmets::PvP::Tutorial
