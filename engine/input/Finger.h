#pragma once

#include <optional>

#include "engine/math/MathTypes.h"
#include "engine/math/Ray.h"

namespace engine {

class Camera;

// A finger the gesture layer follows from touch-down to release; positions in screen pixels.
struct Finger {
    int id = 0;        // the touch's finger id; -1 for the left mouse button
    float age = 0.0f;  // unscaled seconds since it went down
    Vector2 screenPosition{0.0f};
    Vector2 lastScreenPosition{0.0f};  // where it was the frame before
    Vector2 startScreenPosition{0.0f};
    bool isOverGui = false;  // over a UI raycast target now
    bool startedOverGui = false;
    bool down = false;  // went down this frame
    bool up = false;    // released this frame

    Vector2 screenDelta() const { return screenPosition - lastScreenPosition; }
    // The ray through the finger's point from the camera (the main camera when none is given);
    // none without a camera.
    std::optional<Ray> GetRay(const Camera* camera = nullptr) const;
};

}  // namespace engine
