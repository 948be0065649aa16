/*
 * Projects the marked world point through the renderer's camera and combines readiness, visibility
 * and renderer state for the derived indicators. A renderer must be registered before Init can
 * succeed.
 */
#include "engine/ui/TargetIndicator.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/camera/Camera.h"
#include "engine/ui/IndicatorRenderer.h"

namespace engine {

void TargetIndicator::RegisterRenderer(IndicatorRenderer& renderer) {
    renderer_ = &renderer;
}

IndicatorRenderer* TargetIndicator::renderer() const {
    return renderer_.Get();
}

bool TargetIndicator::Init() {
    if (!renderer_) {
        Log::Error("Target indicator on " + gameObject().name() + " has no renderer");
        return false;
    }
    initialized_ = true;
    return true;
}

Camera* TargetIndicator::camera() const {
    return renderer_ ? renderer_->camera() : nullptr;
}

std::optional<Vector3> TargetIndicator::TargetScreenPoint() const {
    Camera* view = camera();
    if (!view)
        return std::nullopt;
    return view->WorldToScreenPoint(transform().position() + worldOffset_);
}

bool TargetIndicator::IsTargetOnScreen() const {
    std::optional<Vector3> point = TargetScreenPoint();
    // The depth test comes first because a point behind the camera can still project inside the
    // pixel rect. A point exists only if camera() was found, so it can be dereferenced here.
    return point && point->z > 0.0f && camera()->pixelRect().Contains(Vector2(*point));
}

bool TargetIndicator::IsLive() const {
    // The renderer is tested again because initialized_ stays true once Init has succeeded.
    return initialized_ && shown_ && renderer_ && isActiveAndEnabled();
}

}  // namespace engine
