#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Glimmets {

// A planet that offers its visit button while a collider tagged "Player" is in its trigger.
class PlanetHoverFake : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> DetailButton;
    engine::Ref<engine::GameObject> DetailPanel;
    engine::Ref<engine::Animator> PlanetAnim;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace Glimmets
