#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen points and UI rects. Without a camera (overlay canvases) screen
// pixels are world units: the screen point (x, y) is the line through (x, y, 0) along z.
class RectTransformUtility {
public:
    // The point of the rect's plane under the screen point, in the rect's local space. False
    // when the line or camera ray misses the plane (it runs along it, or the plane is behind
    // the camera).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                   const Vector2& screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                             const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
};

}  // namespace engine
