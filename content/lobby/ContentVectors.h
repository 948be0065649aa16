#pragma once

#include <vector>

#include "engine/math/MathTypes.h"

namespace Glimmets::Content {

// Vectors authored as number arrays; the fallback when the array has another length.
inline engine::Vector2 Pair(const std::vector<float>& values, engine::Vector2 fallback) {
    return values.size() == 2 ? engine::Vector2(values[0], values[1]) : fallback;
}

inline engine::Vector3 Triple(const std::vector<float>& values, engine::Vector3 fallback) {
    return values.size() == 3 ? engine::Vector3(values[0], values[1], values[2]) : fallback;
}

inline engine::Vector4 Rect(const std::vector<float>& values, engine::Vector4 fallback) {
    return values.size() == 4 ? engine::Vector4(values[0], values[1], values[2], values[3])
                              : fallback;
}

}  // namespace Glimmets::Content
