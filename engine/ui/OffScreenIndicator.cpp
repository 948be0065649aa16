/*
 * Works out where the edge arrow sits and how it is turned, both from the unit vector that
 * Direction gives from the centre of the camera's pixel rect.
 */
#include "engine/ui/OffScreenIndicator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/camera/Camera.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vectors.h"
#include "engine/ui/IndicatorRenderer.h"

namespace engine {

bool OffScreenIndicator::IsDrawn() const {
    return IsLive() && camera() && !IsTargetOnScreen();
}

Vector2 OffScreenIndicator::Direction() const {
    std::optional<Vector3> point = TargetScreenPoint();
    if (!point)
        return Vector2(0.0f);
    Vector2 direction = Vector2(*point) - camera()->pixelRect().center();
    // A point behind the camera projects mirrored through the centre, so the direction is turned
    // round.
    if (point->z < 0.0f)
        direction = -direction;
    Vector2 unit = Vec::Normalized(direction);
    return unit == Vector2(0.0f) ? Vector2(0.0f, -1.0f) : unit;
}

Vector2 OffScreenIndicator::arrowPosition() const {
    Camera* view = camera();
    if (!view)
        return Vector2(0.0f);
    Rect pixels = view->pixelRect();
    Vector2 half =
        glm::max(pixels.size() * 0.5f - Vector2(renderer()->edgeMargin()), Vector2(0.0f));
    Vector2 direction = Direction();
    auto reach = [](float room, float along) {
        // An axis the direction does not move along never meets its edge; infinity leaves the
        // choice to the other axis.
        return along == 0.0f ? std::numeric_limits<float>::infinity() : room / std::abs(along);
    };
    // The nearer edge wins: half (920, 500) and direction (0.6, 0.8) give min(1533, 625) = 625, an
    // offset of (375, 500).
    float scale = std::min(reach(half.x, direction.x), reach(half.y, direction.y));
    return pixels.center() + direction * scale;
}

float OffScreenIndicator::arrowAngle() const {
    Vector2 direction = Direction();
    float angle = Mathf::Atan2Deg(direction.y, direction.x);
    // Left can come out as either -180 or 180; only 180 is in the range.
    return angle == -180.0f ? 180.0f : angle;
}

}  // namespace engine
