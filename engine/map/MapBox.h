#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

// A box of a map layout, turned about the y axis by yaw degrees.
struct MapBox {
    Vector3 center{0.0f};
    Vector3 size{1.0f};
    float yaw = 0;
};

}  // namespace engine
