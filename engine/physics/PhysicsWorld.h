#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/TransformJournal.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerTracker.h"

class btCollisionWorld;
class btCollisionObject;
class btConvexShape;
class btTransform;
class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btOverlappingPairCache;

namespace engine {

class Collider;
class GameObject;
class Transform;

// Which colliders a query sees.
struct QueryFilter {
    int layerMask = -1;
    QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide;
    ColliderFilter accept = nullptr;  // none sees every collider
};

// A shape placed in the world for a cast or an overlap test.
struct QueryShape {
    ColliderShape shape;
    Vector3 position{0.0f};
    Quaternion rotation{1, 0, 0, 0};
};

// The collision world of one engine: every active collider as a kinematic Bullet object, the
// layer collision matrix, trigger tracking in the fixed step, and the queries behind Physics.
// Transforms are brought in each fixed step and before every query, so a query sees objects
// moved earlier in the same frame: the engine's transform journal names the transforms that
// changed, and an index of the colliders below each transform names what they moved.
class PhysicsWorld : public EngineModule, private HierarchyObserver {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    // The layer collision matrix; it filters trigger pairs and character movement.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    bool LayersCollide(int layer1, int layer2) const;

    // Brings in every collider whose transform changed since it was last brought in.
    void SyncTransforms();
    // One fixed step: sync, then the trigger calls.
    void FixedStep();

    // Every hit along a ray, nearest first (ties by instance id). A direction is normalised; a
    // zero direction hits nothing.
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                       float maxDistance, const QueryFilter& filter);
    // Every hit of a shape swept along a direction, nearest first. Colliders the shape overlaps
    // at its start are left out, or reported at distance 0 (normal against the direction, point
    // zero) when includeStartOverlaps is set.
    std::vector<RaycastHit> SweepAll(const QueryShape& shape, const Vector3& direction,
                                     float maxDistance, const QueryFilter& filter,
                                     bool includeStartOverlaps);
    // The colliders overlapping a shape, nearest centre first (ties by instance id).
    std::vector<Collider*> Overlap(const QueryShape& shape, const QueryFilter& filter);
    bool CheckOverlap(const QueryShape& shape, const QueryFilter& filter);

    // Whether a query with this filter sees a collider.
    bool Accepts(const Collider& collider, const QueryFilter& filter) const;

    btCollisionWorld& bullet() { return *world_; }
    // Brings one collider in now (after it moved itself).
    void Refresh(Collider& collider);

private:
    friend class Collider;

    // A registered collider.
    struct Entry {
        Collider* collider;
    };

    void OnHierarchyChanging(Transform& moved, Transform* newParent) override;
    void Add(Collider& collider);
    void Remove(Collider& collider, bool sendExits = true);
    // Puts a collider into the world at its current shape and pose, or keeps it out (with an
    // error line) while either is unusable.
    void Place(Collider& collider);
    void Leave(Collider& collider);
    void UpdateTriggers();
    // The colliders touching a query shape, unordered; none (and an error line) for bad input.
    std::vector<Collider*> Touch(const QueryShape& shape, const QueryFilter& filter,
                                 bool firstOnly);
    // The accepted colliders touching a Bullet shape at a pose, unordered.
    std::vector<Collider*> Touching(const btConvexShape& shape, const btTransform& pose,
                                    const std::function<bool(const Collider&)>& accept,
                                    bool firstOnly) const;
    // Far enough for a ray from origin to cross the whole world.
    float Reach(const Vector3& origin) const;

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btOverlappingPairCache> pairCache_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btCollisionWorld> world_;
    std::vector<Entry> entries_;
    TransformJournal& journal_;
    ColliderIndex index_;
    TriggerTracker triggers_;
    std::array<std::uint32_t, 32> ignored_{};
};

}  // namespace engine
