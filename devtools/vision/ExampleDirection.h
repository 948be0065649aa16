#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/MathTypes.h"

namespace Glimmets {

// A direction test drawn as a cyan debug line from the target every frame.
class ExampleDirection : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> me;
    engine::Vector3 normalizedVector{0.0f};
    float offset = 10;

    // Nothing without a target.
    void Update() override;
    // The flat direction at lookAngle + angleInDegrees.
    engine::Vector3 DirectionFromAngle(float lookAngle, float angleInDegrees) const;
};

}  // namespace Glimmets
