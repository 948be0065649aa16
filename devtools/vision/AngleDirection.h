#pragma once

#include <cmath>

#include "engine/math/MathTypes.h"
#include "engine/math/Mathf.h"
#include "skills/indicators/VectorTransformHelper.h"

namespace Glimmets {

// The flat direction at an angle in degrees: (sin a, 0, cos a), so 0 is +z and 90 is +x.
inline engine::Vector3 AngleDirection(float degrees) {
    const float rad = degrees * engine::Mathf::Deg2Rad;
    return {std::sin(rad), 0, std::cos(rad)};
}

// The stick angle of a drag (x, y) in degrees within [0, 360): atan2(x, y), 0 straight up and
// clockwise positive; a drag of length 1e-5 or less gives 0.
inline float DragAngle(float x, float y) {
    return VectorTransformHelper::GetAngleFromVectorFloat({y, x, 0});
}

}  // namespace Glimmets
