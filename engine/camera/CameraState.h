#pragma once

#include "engine/camera/LensSettings.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Quaternions.h"
#include "engine/math/Vectors.h"

namespace engine {

// A camera pose and lens: what a virtual camera asks for and what the brain puts out.
struct CameraState {
    Vector3 position{0.0f};
    Quaternion rotation = Quat::Identity();
    LensSettings lens;

    // Position and lens interpolated, rotation along the shorter arc; t clamped to [0, 1].
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t) {
        return {Vec::Lerp(a.position, b.position, t), Quat::Slerp(a.rotation, b.rotation, t),
                LensSettings::Lerp(a.lens, b.lens, t)};
    }
};

}  // namespace engine
