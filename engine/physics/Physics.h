#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Queries and settings of the current engine's collision world. Results come nearest first, ties
// by instance id, so "the first" result is the same on every run. Queries see transforms moved
// earlier in the frame. Non-finite input or a bad size gives no result and an error line; a zero
// direction or a negative distance gives no result.
class Physics {
public:
    static constexpr int AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit of a ray within maxDistance on the mask.
    static std::optional<RaycastHit> Raycast(
        const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
        int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    static std::optional<RaycastHit> Raycast(
        const Ray& ray, float maxDistance = Infinity, int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // Every hit of a ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
        int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    // The nearest hit of a sphere swept along a direction; colliders the sphere overlaps at its
    // start are not reported.
    static std::optional<RaycastHit> SphereCast(
        const Vector3& origin, float radius, const Vector3& direction, float maxDistance = Infinity,
        int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // Every hit of a box swept along a direction, nearest first; colliders the box overlaps at its
    // start come first, at distance 0 with point zero and the normal against the direction.
    static std::vector<RaycastHit> BoxCastAll(
        const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
        const Quaternion& orientation = Quaternion(1, 0, 0, 0), float maxDistance = Infinity,
        int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    // The colliders touching a sphere or box, nearest centre first. A filter, when given, sees
    // each collider that passed the mask and the trigger setting and leaves out those it refuses.
    static std::vector<Collider*> OverlapSphere(
        const Vector3& position, float radius, int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide,
        const ColliderFilter& filter = nullptr);
    static std::vector<Collider*> OverlapBox(
        const Vector3& center, const Vector3& halfExtents,
        const Quaternion& orientation = Quaternion(1, 0, 0, 0), int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // Whether any collider (that the filter accepts, when given) touches the sphere.
    static bool CheckSphere(const Vector3& position, float radius, int layerMask = AllLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide,
                            const ColliderFilter& filter = nullptr);

    // The layer collision matrix, for trigger pairs and character movement; all pairs collide
    // until told otherwise.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Brings moved transforms into the collision world now (queries do this themselves).
    static void SyncTransforms();
};

}  // namespace engine
