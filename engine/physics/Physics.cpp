/*
 * A static front for the current engine's PhysicsWorld: calls pack their arguments into a query
 * shape and a filter, and the world does the work. Single-hit casts run the same world queries as
 * the cast-all calls and keep the front hit. No state is held here, so results depend on the
 * engine that is current at the time of the call.
 */
#include "engine/physics/Physics.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Looked up on every call rather than cached, so a change of the current engine takes effect at
// once.
PhysicsWorld& World() {
    return Engine::Current().Module<PhysicsWorld>();
}

// Takes the front element without comparing distances, so the single-hit casts give the nearest
// hit only as long as the world returns its hits sorted nearest first.
std::optional<RaycastHit> First(const std::vector<RaycastHit>& hits) {
    if (hits.empty())
        return std::nullopt;
    return hits.front();
}

}  // namespace

Transform* RaycastHit::transform() const {
    // A hit without a collider gives null, so callers holding a default hit must check before they
    // use the transform.
    return collider ? &collider->transform() : nullptr;
}

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction,
                                           float maxDistance, int layerMask,
                                           QueryTriggerInteraction triggers) {
    // Gathers every hit along the ray before dropping all but one, so a single Raycast costs as
    // much as RaycastAll.
    return First(RaycastAll(origin, direction, maxDistance, layerMask, triggers));
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask,
                                           QueryTriggerInteraction triggers) {
    return Raycast(ray.origin(), ray.direction(), maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    // The braces build the world's filter from mask and trigger mode alone; no ColliderFilter is
    // passed, unlike in OverlapSphere and CheckSphere.
    return World().RaycastAll(origin, direction, maxDistance, {layerMask, triggers});
}

std::optional<RaycastHit> Physics::SphereCast(const Vector3& origin, float radius,
                                              const Vector3& direction, float maxDistance,
                                              int layerMask, QueryTriggerInteraction triggers) {
    QueryShape shape{ColliderShape::Sphere(radius), origin};
    // The last argument is false here and true in BoxCastAll, so the two sweeps do not run in the
    // same mode; keep that in mind when sharing code between them.
    return First(World().SweepAll(shape, direction, maxDistance, {layerMask, triggers}, false));
}

std::vector<RaycastHit> Physics::BoxCastAll(const Vector3& center, const Vector3& halfExtents,
                                            const Vector3& direction, const Quaternion& orientation,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    // Takes half extents, as ColliderShape does, whereas BoxCollider::SetSize takes the full size:
    // a collider of size 2 matches half extents of 1.
    QueryShape shape{ColliderShape::Box(halfExtents), center, orientation};
    return World().SweepAll(shape, direction, maxDistance, {layerMask, triggers}, true);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers,
                                              const ColliderFilter& filter) {
    return World().Overlap({ColliderShape::Sphere(radius), position},
                           {layerMask, triggers, filter});
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
    return World().Overlap({ColliderShape::Box(halfExtents), center, orientation},
                           {layerMask, triggers});
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask,
                          QueryTriggerInteraction triggers, const ColliderFilter& filter) {
    // Takes the same shape and filter as OverlapSphere but asks only whether something overlaps,
    // so no list is returned.
    return World().CheckOverlap({ColliderShape::Sphere(radius), position},
                                {layerMask, triggers, filter});
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    World().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return World().GetIgnoreLayerCollision(layer1, layer2);
}

void Physics::SyncTransforms() {
    // CharacterController::Move makes this same call on the world before it sweeps, so code that
    // only moves controllers need not call it first.
    World().SyncTransforms();
}

}  // namespace engine
