#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class Transform;
}

namespace Glimmets {

// The aiming maths shared by the skills and their indicators. Angles are in degrees; normalising
// a vector of length 1e-5 or less gives the zero vector.
class VectorTransformHelper {
public:
    // v.y × the camera's flattened forward + v.x × its flattened right (not normalised). Without
    // a camera the world's forward and right are used.
    static engine::Vector3 CameraRelativeVector2toVector3(const engine::Transform* camera,
                                                          const engine::Vector2& v);
    // (cos a, 0, sin a) and (cos a, sin a).
    static engine::Vector3 GetVectorFromAngle3D(float angle);
    static engine::Vector2 GetVectorFromAngle2D(float angle);
    // count ground-plane directions evenly round a ring: i × 360 / count degrees, from +x
    // towards +z.
    static std::vector<engine::Vector3> RingDirections(std::size_t count);
    // atan2(y, x) of the normalised vector, in [0, 360).
    static float GetAngleFromVectorFloat(const engine::Vector3& dir);
    // point with x and z clamped to [-halfSize, halfSize] (y unchanged); a zero half-size keeps
    // the point as it is.
    static engine::Vector3 ClampToHalfSize(const engine::Vector3& point,
                                           const engine::Vector3& halfSize);
    // The first of 60 points on a circle of radius offset around node (from +x, every 6°) where a
    // sphere of radius radius touches nothing on the mask; node itself when all are blocked.
    static engine::Vector3 ReCalculateLastPathNode(const engine::Vector3& node, float radius,
                                                   float offset, engine::LayerMask layerMask);
};

}  // namespace Glimmets
