/*
 * Converts between stick vectors, angles and ground directions, and adjusts landing points to the
 * map and its walls. The functions keep no state, and the results depend only on the arguments,
 * apart from ReCalculateLastPathNode, which queries the physics scene.
 */
#include "skills/indicators/VectorTransformHelper.h"

#include <cmath>

#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vectors.h"
#include "engine/physics/Physics.h"

namespace Glimmets {
namespace {

// Tries times step make one full circle, 60 × 6 = 360 degrees, so change the two together or part
// of the ring is skipped or tested twice.
constexpr int kPathTries = 60;
constexpr float kPathStep = 6.0f;

}  // namespace

engine::Vector3 VectorTransformHelper::CameraRelativeVector2toVector3(
    const engine::Transform* camera, const engine::Vector2& v) {
    // Flattening shortens the axes of a tilted camera, and normalising afterwards restores them. A
    // camera pitched down by 60 degrees has a flat forward of length 0.5, which would otherwise
    // halve the stick's forward share.
    const engine::Vector3 forward = camera ? camera->forward() : engine::Vec::Forward;
    const engine::Vector3 right = camera ? camera->right() : engine::Vec::Right;
    return v.y * engine::Vec::Normalized(engine::Vec::Flatten(forward)) +
           v.x * engine::Vec::Normalized(engine::Vec::Flatten(right));
}

engine::Vector3 VectorTransformHelper::GetVectorFromAngle3D(float angle) {
    const float rad = angle * engine::Mathf::Deg2Rad;
    return {std::cos(rad), 0, std::sin(rad)};
}

std::vector<engine::Vector3> VectorTransformHelper::RingDirections(std::size_t count) {
    std::vector<engine::Vector3> directions;
    // A count of 4 gives 0, 90, 180 and 270 degrees. The division happens only inside the loop, so
    // a count of 0 returns an empty list.
    for (std::size_t i = 0; i < count; ++i)
        directions.push_back(
            GetVectorFromAngle3D(static_cast<float>(i) * 360.0f / static_cast<float>(count)));
    return directions;
}

engine::Vector2 VectorTransformHelper::GetVectorFromAngle2D(float angle) {
    const float rad = angle * engine::Mathf::Deg2Rad;
    return {std::cos(rad), std::sin(rad)};
}

float VectorTransformHelper::GetAngleFromVectorFloat(const engine::Vector3& dir) {
    const engine::Vector3 n = engine::Vec::Normalized(dir);
    float angle = std::atan2(n.y, n.x) * engine::Mathf::Rad2Deg;
    // atan2 gives negative angles below the x axis, so (0, -1) comes out as -90 and is moved to
    // 270. A zero vector gives 0.
    if (angle < 0)
        angle += 360;
    return angle;
}

engine::Vector3 VectorTransformHelper::ClampToHalfSize(const engine::Vector3& point,
                                                       const engine::Vector3& halfSize) {
    // Only a half-size that is zero on all axes means no limit; (15, 0, 0) would still clamp and
    // pin z to 0.
    if (halfSize == engine::Vector3(0.0f))
        return point;
    return {engine::Mathf::Clamp(point.x, -halfSize.x, halfSize.x), point.y,
            engine::Mathf::Clamp(point.z, -halfSize.z, halfSize.z)};
}

engine::Vector3 VectorTransformHelper::ReCalculateLastPathNode(const engine::Vector3& node,
                                                               float radius, float offset,
                                                               engine::LayerMask layerMask) {
    for (int i = 0; i < kPathTries; ++i) {
        const float rad = static_cast<float>(i) * kPathStep * engine::Mathf::Deg2Rad;
        const engine::Vector3 point =
            node + engine::Vector3(std::cos(rad) * offset, 0, std::sin(rad) * offset);
        if (!engine::Physics::CheckSphere(point, radius, layerMask))
            return point;
    }
    // Returning the unchanged node is how a caller can tell that no free point was found.
    return node;
}

}  // namespace Glimmets
