#pragma once

#include "engine/math/Mathf.h"

namespace engine {

// The projection a camera renders with, and the one a virtual camera asks for.
struct LensSettings {
    float fieldOfView = 60.0f;      // vertical, in degrees
    float orthographicSize = 5.0f;  // half the view height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    static LensSettings Lerp(const LensSettings& a, const LensSettings& b, float t) {
        return {Mathf::Lerp(a.fieldOfView, b.fieldOfView, t),
                Mathf::Lerp(a.orthographicSize, b.orthographicSize, t),
                Mathf::Lerp(a.nearClipPlane, b.nearClipPlane, t),
                Mathf::Lerp(a.farClipPlane, b.farClipPlane, t)};
    }

    bool operator==(const LensSettings&) const = default;
};

}  // namespace engine
