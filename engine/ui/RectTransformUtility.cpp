/*
 * Maps between screen points and rect planes by intersecting a line with the plane through the
 * rect's position. The hit test builds on that mapping and compares the local result with the
 * rect. A null camera makes world x and y serve directly as pixels.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/Transform.h"
#include "engine/camera/Camera.h"
#include "engine/math/Vectors.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Below this, a line counts as running along the plane.
constexpr float kParallel = 1e-6f;
}  // namespace

// localPoint is written only on success, so callers must check the result before using it.
bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              const Vector2& screenPoint,
                                                              const Camera* camera,
                                                              Vector2& localPoint) {
    Vector3 origin(screenPoint, 0.0f);
    Vector3 direction = Vec::Forward;
    if (camera) {
        Ray ray = camera->ScreenPointToRay(screenPoint);
        origin = ray.origin();
        direction = ray.direction();
    }
    const Transform& t = rect.transform();
    Vector3 normal = t.rotation() * Vec::Forward;
    float along = Vec::Dot(normal, direction);
    if (std::abs(along) < kParallel)
        return false;
    // Projects the gap to the plane onto its normal and divides by the direction's share along it.
    // An unrotated plane at z 5, met from z 0 along z, gives 5 / 1 = 5.
    float distance = Vec::Dot(normal, t.position() - origin) / along;
    // Only a camera has a behind; the overlay line extends both ways, so a negative distance is a
    // valid hit there.
    if (camera && distance < 0.0f)
        return false;
    localPoint = Vector2(t.InverseTransformPoint(origin + direction * distance));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        const Vector2& screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
    return camera ? Vector2(camera->WorldToScreenPoint(worldPoint)) : Vector2(worldPoint);
}

}  // namespace engine
