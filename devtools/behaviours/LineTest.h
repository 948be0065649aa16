#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace Glimmets::PvP::Test {

// Keeps a two-point line between two transforms.
class LineTest : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> point1;
    engine::Ref<engine::Transform> point2;
    engine::Ref<engine::LineRenderer> line;

    void Update() override;
};

}  // namespace Glimmets::PvP::Test
