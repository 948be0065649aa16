#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/navigation/NavMeshAgent.h"

namespace Glimmets::PvP::Tutorial {

class TutorialControllerService;

// The tutorial bot's walking on the navigation mesh.
class TutorialAiAgentController : public engine::Behaviour {
public:
    engine::Ref<engine::NavMeshAgent> Agent;
    float ReachDistance = 1;
    engine::Vector3 TargetPosition{0.0f};
    engine::Ref<engine::Transform> ChasingTransform;

    void Awake() override;
    void EnableAgent();
    void DisableAgent();
    // A navigation-mesh point near a random point of the map, or the bot's own position.
    engine::Vector3 GetRandomPosition() const;
    void SetSpeed(const engine::Vector3& velocity);
    void SetTargetPosition(const engine::Vector3& target) { TargetPosition = target; }
    void SetChasingTransform(engine::Transform* target) { ChasingTransform = target; }

private:
    engine::Ref<TutorialControllerService> _tutorialControllerService;
};

}  // namespace Glimmets::PvP::Tutorial
