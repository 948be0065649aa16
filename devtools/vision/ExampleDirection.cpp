#include "devtools/vision/ExampleDirection.h"

#include "devtools/vision/AngleDirection.h"
#include "engine/render/DebugLines.h"

namespace Glimmets {
namespace {

constexpr engine::Color kCyan{0, 1, 1, 1};

}  // namespace

void ExampleDirection::Update() {
    if (!target)
        return;
    // The forward vector's height is read as an angle in degrees.
    const float theta = target->forward().y + offset;
    normalizedVector = offset * AngleDirection(theta);
    const engine::Vector3 from = target->position();
    engine::DebugLines::DrawLine(from, (from + normalizedVector) * 10.0f, kCyan);
}

engine::Vector3 ExampleDirection::DirectionFromAngle(float lookAngle, float angleInDegrees) const {
    return AngleDirection(lookAngle + angleInDegrees);
}

}  // namespace Glimmets
