#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

class Camera;

// Draws target indicators on the HUD: it gives them the camera that projects their targets
// (the main camera unless one is set) and the margin the edge arrows keep from the screen edge.
class IndicatorRenderer : public Component {
public:
    Camera* camera() const;
    void SetCamera(Camera* camera) { camera_ = camera; }
    // Pixels; at least 0.
    float edgeMargin() const { return edgeMargin_; }
    void SetEdgeMargin(float pixels);

private:
    Ref<Camera> camera_;
    float edgeMargin_ = 40.0f;
};

}  // namespace engine
