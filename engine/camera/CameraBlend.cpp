/*
 * Turns elapsed blend time into a weight; cuts return before time is used as divisor.
 */
#include "engine/camera/CameraBlend.h"

#include "engine/math/Mathf.h"

namespace engine {

float CameraBlend::Weight(float elapsed) const {
    if (IsCut())
        return 1.0f;
    float t = Mathf::Clamp01(elapsed / time);
    return style == Style::Linear ? t : t * t * (3.0f - 2.0f * t);
}

}  // namespace engine
