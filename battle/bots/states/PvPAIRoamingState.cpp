/*
 * Sends a bot from one random point to the next, holding the current target in the agent
 * controller rather than in the state. That is why a roam can be entered in two ways: Enter picks
 * a new target, while EnterWithoutSwitch carries on to the old one.
 */
#include "battle/bots/states/PvPAIRoamingState.h"

#include <memory>

#include "battle/arena/MapBase.h"
#include "battle/bots/PvPAIAgentController.h"
#include "battle/bots/PvPAIStateMachine.h"
#include "engine/Log.h"
#include "engine/math/Vectors.h"
#include "online/data/PvpPersistentSceneData.h"

namespace Glimmets::PvP {

void PvPStateMachine::ChangeCurrentStateToRoam(PvPAIStateMachine& bot) {
    auto roam = std::make_unique<PvPAIRoamingState>(bot, "Roam");
    // The raw pointer outlives the move below. Comparing it with the current state skips the entry
    // if the replacement already led to another state.
    PvPAIRoamingState* entering = roam.get();
    CallingState([&] {
        ReplaceCurrent(std::move(roam));
        if (CurrentState() == entering)
            entering->EnterWithoutSwitch();
    });
}

void PvPAIRoamingState::Enter() {
    EnterWithoutSwitch();
    PickNewRandomPosition();
}

void PvPAIRoamingState::EnterWithoutSwitch() {
    CheckDeath();
    EnableAgent();
}

void PvPAIRoamingState::PickNewRandomPosition() {
    auto* agent = Agent();
    if (!agent)
        return;
    _roamPoint = EscapeDeathZone(agent->GetRandomPosition());
    agent->SetTargetPosition(_roamPoint);
}

void PvPAIRoamingState::Tick(float) {
    RandomRoam();
    SetAnimation();
}

void PvPAIRoamingState::RandomRoam() {
    auto* agent = Agent();
    if (!agent)
        return;
    auto* map = PvpPersistentSceneData::CurrentMap.Get();
    const auto radius = map ? map->DeathZoneRadius() : std::nullopt;
    // The length is taken from the world origin, so the zone is treated as centred there. With
    // radius 20, target (15, 0, 15) lies about 21.2 out and is replaced.
    if (radius && engine::Vec::Magnitude(agent->TargetPosition) > *radius) {
        engine::Log::Info("Running into Deathzone. Switching.");
        PickNewRandomPosition();
        return;
    }
    if (engine::Vec::Distance(agent->transform().position(), agent->TargetPosition) <
        agent->ReachDistance) {
        PickNewRandomPosition();
        return;
    }
    agent->SetDestination(agent->TargetPosition);
}

}  // namespace Glimmets::PvP
