#pragma once

#include <cstdint>

#include "engine/math/MathTypes.h"

namespace engine {

// The seedable random generator of the current engine; each engine has its own. Main thread
// only.
class Random {
public:
    static void InitState(std::uint32_t seed);
    // An integer in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    // A float in [min, max], both ends included.
    static float Range(float min, float max);
    // A float in [0, 1].
    static float value();
    // A point inside the unit circle, uniformly distributed.
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
};

}  // namespace engine
