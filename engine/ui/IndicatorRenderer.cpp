/*
 * Looks up the main camera on each call while no camera of its own is set.
 */
#include "engine/ui/IndicatorRenderer.h"

#include <algorithm>

#include "engine/camera/Camera.h"

namespace engine {

Camera* IndicatorRenderer::camera() const {
    return camera_ ? camera_.Get() : Camera::main();
}

void IndicatorRenderer::SetEdgeMargin(float pixels) {
    edgeMargin_ = std::max(0.0f, pixels);
}

}  // namespace engine
