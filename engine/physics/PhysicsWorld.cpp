/*
 * Keeps a Bullet collision world in step with the engine's colliders and answers ray, sweep and
 * overlap queries from it. The journal names changed transforms, the index turns them into
 * colliders, and Place writes each one's shape and pose into Bullet; queries run this sync before
 * they look. Ray and sweep hits are gathered by callbacks and then sorted, while overlap queries
 * and the trigger update share one touch test. A fixed step syncs first, then hands the touching
 * pairs to the trigger tracker.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/math/Vectors.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/LayerMask.h"

namespace engine {
namespace {

bool Finite(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Distances are compared exactly because std::sort needs a strict weak ordering; treating nearly
// equal distances as ties would not be transitive.
bool NearerFirst(const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance)
        return a.distance < b.distance;
    return a.collider->GetInstanceID() < b.collider->GetInstanceID();
}

// Every hit of a ray, one per collider.
struct RayHits : btCollisionWorld::RayResultCallback {
    struct Hit {
        Collider* collider;
        float fraction;
        Vector3 normal;
    };

    RayHits(const PhysicsWorld& world, const QueryFilter& filter) : world(world), filter(filter) {}

    // Bullet asks this per bounding box, before the exact ray test. A refused collider therefore
    // costs no shape test, and the filter may be asked about colliders the ray then misses.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider* collider =
            ColliderOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return collider && world.Accepts(*collider, filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        // A local normal is turned by the object's rotation alone, since a direction has no
        // position to move.
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_collisionObject->getWorldTransform().getBasis() *
                                     result.m_hitNormalLocal;
        hits.push_back({ColliderOf(result.m_collisionObject),
                        static_cast<float>(result.m_hitFraction), FromBt(normal)});
        // The closest fraction stays at its starting value of 1, so Bullet does not shorten the
        // ray after a hit and farther colliders are still reported.
        return m_closestHitFraction;
    }

    const PhysicsWorld& world;
    const QueryFilter& filter;
    std::vector<Hit> hits;
};

// Every hit of a swept shape, one per collider, leaving out the colliders it starts in.
struct SweepHits : btCollisionWorld::ConvexResultCallback {
    struct Hit {
        Collider* collider;
        float fraction;
        Vector3 point;
        Vector3 normal;
    };

    SweepHits(const PhysicsWorld& world, const QueryFilter& filter,
              const std::vector<Collider*>& excluded)
        : world(world), filter(filter), excluded(excluded) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        Collider* collider = ColliderOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        // Colliders touched at the start are refused here, so the sweep cannot report them a
        // second time beside the entries the caller may add for them.
        return collider && world.Accepts(*collider, filter) &&
               std::find(excluded.begin(), excluded.end(), collider) == excluded.end();
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                     result.m_hitNormalLocal;
        Collider* collider = ColliderOf(result.m_hitCollisionObject);
        float fraction = static_cast<float>(result.m_hitFraction);
        // If a collider is reported again, the smallest fraction wins: 0.6 and then 0.4 leaves
        // 0.4, and a later 0.5 changes nothing.
        auto same = std::find_if(hits.begin(), hits.end(),
                                 [&](const Hit& h) { return h.collider == collider; });
        // For convex sweeps Bullet gives m_hitPointLocal in world space despite its name, so
        // unlike the normal it needs no transform.
        Hit hit{collider, fraction, FromBt(result.m_hitPointLocal), FromBt(normal)};
        if (same == hits.end())
            hits.push_back(hit);
        else if (fraction < same->fraction)
            *same = hit;
        // As for rays, leaving the closest fraction alone keeps the sweep at full length.
        return m_closestHitFraction;
    }

    const PhysicsWorld& world;
    const QueryFilter& filter;
    const std::vector<Collider*>& excluded;
    std::vector<Hit> hits;
};

// The collision objects whose bounding boxes meet a box.
struct Candidates : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
    std::vector<const btCollisionObject*> objects;
};

// Whether two convex shapes touch. GJK alone answers it from the distance between the shapes'
// cores and their margins, without the cost of a penetration depth.
bool ShapesTouch(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                 const btTransform& poseB) {
    btGjkEpaSolver2::sResults result;
    // The difference of the origins is just the first search direction for GJK. False means it
    // found no separating distance.
    if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, poseA.getOrigin() - poseB.getOrigin(),
                                   result))
        return true;  // the cores overlap, or GJK stopped at a touch
    // The distance is measured between the shapes without their margins, so the margins are added
    // back here. A btSphereShape is a point with its radius as margin: radii 0.5 and 1 with
    // centres 1.4 apart touch, as 1.4 <= 1.5. Exact contact counts as touching.
    return result.distance <= a.getMargin() + b.getMargin();
}

// Bullet's ray casts against round shapes converge only to about a hundredth; the point and normal
// on a sphere or capsule follow exactly from the shape, so the hit is put onto its surface.
void OntoRoundSurface(const ColliderBody& body, RaycastHit& hit) {
    const ColliderShape& shape = body.shapeInWorld;
    const btTransform& pose = body.object.getWorldTransform();
    Vector3 core = FromBt(pose.getOrigin());
    if (shape.kind == ColliderShape::Kind::Capsule) {
        // The capsule runs along its local Y axis, which is column 1 of the rotation.
        Vector3 axis = FromBt(pose.getBasis().getColumn(1));
        // Half the length of the segment between the cap centres. Height 2 and radius 0.5 give
        // 0.5, so a hit 0.8 up the axis is measured from the cap centre at 0.5, and one at 0.3
        // from the axis point beside it.
        float half = shape.height * 0.5f - shape.radius;
        core += axis * std::clamp(glm::dot(hit.point - core, axis), -half, half);
    } else if (shape.kind != ColliderShape::Kind::Sphere) {
        return;
    }
    Vector3 out = hit.point - core;
    float length = glm::length(out);
    // A point on the core itself gives no outward direction and would divide by almost zero, so
    // the hit stays as Bullet reported it.
    if (length < 1e-6f)
        return;
    // With radius 2 around the origin, a hit at (0, 0, 2.02) gets normal (0, 0, 1) and moves to
    // (0, 0, 2).
    hit.normal = out / length;
    hit.point = core + hit.normal * shape.radius;
}

std::string ShapeInputProblem(const char* query, const QueryShape& shape, const Vector3& direction,
                              float maxDistance) {
    // A problem of the shape itself is reported ahead of a bad placement. The distance is checked
    // for NaN alone, because infinity is a valid value that the queries later cut to the size of
    // the world.
    std::string problem = shape.shape.Problem();
    if (problem.empty() && (!Vec::IsFinite(shape.position) || !Finite(shape.rotation) ||
                            !Vec::IsFinite(direction) || std::isnan(maxDistance)))
        problem = "position, orientation, direction and distance must be finite";
    return problem.empty() ? "" : std::string(query) + ": " + problem;
}

}  // namespace

// Bullet keeps plain pointers to these parts, so the order in which the members are declared
// matters: they are destroyed in reverse, the world before the broadphase, pair cache, dispatcher
// and configuration it uses.
PhysicsWorld::PhysicsWorld(Engine& engine)
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      pairCache_(std::make_unique<btNullPairCache>()),
      journal_(engine.Module<TransformJournal>()) {
    // Only queries use the broadphase: it keeps no pairs and looks for none as objects move.
    auto broadphase = std::make_unique<btDbvtBroadphase>(pairCache_.get());
    broadphase->m_deferedcollide = true;
    broadphase_ = std::move(broadphase);
    world_ = std::make_unique<btCollisionWorld>(dispatcher_.get(), broadphase_.get(),
                                                configuration_.get());
    // Place refreshes the bounding box of each collider it moves, so Bullet need not recompute the
    // boxes of objects at rest.
    world_->setForceUpdateAllAabbs(false);
    engine.AddSlotHook(FrameSlot::Physics, [this] { FixedStep(); });
    journal_.AddObserver(*this);
}

// Colliders may outlive the world, so each body is taken out of Bullet and its back pointer
// cleared while world_ still exists. No trigger exits are sent here.
PhysicsWorld::~PhysicsWorld() {
    journal_.RemoveObserver(*this);
    for (Entry& entry : entries_) {
        Leave(*entry.collider);
        entry.collider->world_ = nullptr;
    }
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 >= LayerMask::kLayerCount || layer2 < 0 ||
        layer2 >= LayerMask::kLayerCount) {
        Log::Error("Physics.IgnoreLayerCollision: layers must be between 0 and 31 (" +
                   std::to_string(layer1) + ", " + std::to_string(layer2) + ")");
        return;
    }
    // Both rows are written so that the matrix stays symmetric and a lookup needs one row.
    // Ignoring layers 3 and 5 sets bit 5 of row 3 and bit 3 of row 5; for a layer paired with
    // itself the same bit is written twice.
    auto set = [ignore](std::uint32_t& row, int bit) {
        row = ignore ? row | (1u << bit) : row & ~(1u << bit);
    };
    set(ignored_[layer1], layer2);
    set(ignored_[layer2], layer1);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    // A layer outside the range counts as not ignored, so LayersCollide answers true for it.
    if (layer1 < 0 || layer1 >= LayerMask::kLayerCount || layer2 < 0 ||
        layer2 >= LayerMask::kLayerCount)
        return false;
    return (ignored_[layer1] >> layer2) & 1u;
}

bool PhysicsWorld::LayersCollide(int layer1, int layer2) const {
    return !GetIgnoreLayerCollision(layer1, layer2);
}

bool PhysicsWorld::Accepts(const Collider& collider, const QueryFilter& filter) const {
    return LayerMask(filter.layerMask).Contains(collider.gameObject().layer()) &&
           (filter.triggers == QueryTriggerInteraction::Collide || !collider.isTrigger()) &&
           (!filter.accept || filter.accept(collider));
}

// The index must follow each reparenting; otherwise a later change of the new parent would not
// lead SyncTransforms to the colliders that came with the moved transform.
void PhysicsWorld::OnHierarchyChanging(Transform& moved, Transform* newParent) {
    index_.Move(moved, newParent);
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.world_)
        return;
    collider.world_ = this;
    // The collider remembers its slot in entries_, which lets Remove find it without a search.
    collider.worldIndex_ = entries_.size();
    entries_.push_back({&collider});
    index_.Add(collider);
    // The entry stays even if Place refuses the collider, so a later change of its transform can
    // still bring it in.
    Place(collider);
}

void PhysicsWorld::Remove(Collider& collider, bool sendExits) {
    if (collider.world_ != this)
        return;
    Leave(collider);
    std::size_t index = collider.worldIndex_;
    // The last entry fills the gap and learns its new slot: removing A from [A, B, C] leaves [C,
    // B] with C at 0. If the collider is itself the last entry, it is copied onto itself and then
    // popped.
    entries_[index] = entries_.back();
    entries_[index].collider->worldIndex_ = index;
    entries_.pop_back();
    index_.Remove(collider);
    // The collider is fully out before the exits are sent, because their handlers run game code
    // that may add or remove colliders, this one included.
    collider.world_ = nullptr;
    // Forgetting the old problem lets it be logged again if the collider is added back in the same
    // state.
    collider.body_->problem.clear();
    triggers_.Drop(collider, sendExits);
}

void PhysicsWorld::Refresh(Collider& collider) {
    if (collider.world_ == this)
        Place(collider);
}

void PhysicsWorld::Place(Collider& collider) {
    ColliderBody& body = *collider.body_;
    ColliderShape shape = collider.WorldShape();
    Vector3 position = collider.WorldCenter();
    Quaternion rotation = collider.WorldRotation();

    std::string problem = shape.Problem();
    if (problem.empty() && (!Vec::IsFinite(position) || !Finite(rotation)))
        problem = "position is not finite";
    if (!problem.empty()) {
        // The error is logged when the problem changes, so a collider that moves every frame with
        // the same bad size logs it once.
        if (problem != body.problem)
            Log::Error("Collider on '" + collider.gameObject().name() + "': " + problem +
                       "; it is left out of the collision world");
        body.problem = problem;
        Leave(collider);
        return;
    }
    body.problem.clear();
    // A collider that merely moved keeps its Bullet shape; a new one is built when the world shape
    // differs, for example after a change of scale.
    if (!body.shape || body.shapeInWorld != shape) {
        auto replaced = std::move(body.shape);  // freed once the object points at the new one
        body.shape = MakeBulletShape(shape);
        body.shapeInWorld = shape;
        body.object.setCollisionShape(body.shape.get());
    }
    // Shape and pose must both be set before the step below, since Bullet computes the bounding
    // box from them.
    body.object.setWorldTransform(ToBt(position, rotation));
    if (body.inWorld) {
        world_->updateSingleAabb(&body.object);
    } else {
        world_->addCollisionObject(&body.object);
        body.inWorld = true;
    }
}

void PhysicsWorld::Leave(Collider& collider) {
    ColliderBody& body = *collider.body_;
    if (!body.inWorld)
        return;
    world_->removeCollisionObject(&body.object);
    body.inWorld = false;
}

// A collider below two changed transforms may be placed twice. That is harmless, because Place
// reads the current state and gives the same result each time.
void PhysicsWorld::SyncTransforms() {
    // Only what moved: every collider at or below a changed transform is placed again.
    for (Transform* changed : journal_.TakeChanged())
        for (Collider* collider : index_.Below(*changed))
            Place(*collider);
}

void PhysicsWorld::FixedStep() {
    SyncTransforms();
    UpdateTriggers();
}

void PhysicsWorld::UpdateTriggers() {
    // The pairs are gathered in full before any handler runs; a handler may add or remove
    // colliders, which would change entries_ during the loop.
    std::vector<TriggerTracker::ColliderPair> touching;
    for (const Entry& entry : entries_) {
        Collider* trigger = entry.collider;
        const ColliderBody& body = *trigger->body_;
        // A body that is out of the world may have no Bullet shape, or a stale pose.
        if (!trigger->isTrigger() || !body.inWorld)
            continue;
        const int layer = trigger->gameObject().layer();
        // Colliders of the trigger's own object are left out along with the trigger itself. The
        // other collider may be a trigger too; such a pair is found from both sides and merged by
        // the tracker.
        auto accept = [&](const Collider& other) {
            return &other != trigger && &other.gameObject() != &trigger->gameObject() &&
                   LayersCollide(layer, other.gameObject().layer());
        };
        for (Collider* other :
             Touching(*body.shape, body.object.getWorldTransform(), accept, false))
            touching.emplace_back(trigger, other);
    }
    triggers_.Update(touching);
}

std::vector<Collider*> PhysicsWorld::Touching(const btConvexShape& shape, const btTransform& pose,
                                              const std::function<bool(const Collider&)>& accept,
                                              bool firstOnly) const {
    btVector3 min, max;
    shape.getAabb(pose, min, max);
    Candidates candidates;
    // The bounding box test is coarse and gives candidates, which the exact shape test below then
    // confirms.
    broadphase_->aabbTest(min, max, candidates);
    std::vector<Collider*> found;
    for (const btCollisionObject* object : candidates.objects) {
        Collider* collider = ColliderOf(object);
        // The filter runs before the exact test, so refused colliders cost little.
        if (!collider || !accept(*collider))
            continue;
        // The cast relies on each object in this world having a convex shape, so a concave one
        // must not be added without changing this test.
        const auto& other = *static_cast<const btConvexShape*>(object->getCollisionShape());
        if (!ShapesTouch(shape, pose, other, object->getWorldTransform()))
            continue;
        found.push_back(collider);
        // The first match is whichever candidate came up first, not the nearest, so this suits yes
        // or no questions.
        if (firstOnly)
            break;
    }
    return found;
}

float PhysicsWorld::Reach(const Vector3& origin) const {
    btVector3 min, max;
    broadphase_->getBroadphaseAabb(min, max);
    // On each axis the farther side of the world's bounds counts. From the origin with bounds (-3,
    // 0, 0) to (2, 4, 0) this gives (3, 4, 0), length 5 and a reach of 6. The extra 1 keeps the
    // reach above zero even in an empty world.
    Vector3 far = glm::max(glm::abs(origin - FromBt(min)), glm::abs(origin - FromBt(max)));
    return glm::length(far) + 1.0f;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, const QueryFilter& filter) {
    if (!Vec::IsFinite(origin) || !Vec::IsFinite(direction) || std::isnan(maxDistance)) {
        Log::Error("Physics.Raycast: origin, direction and distance must be finite");
        return {};
    }
    float length = glm::length(direction);
    if (length < 1e-5f || maxDistance <= 0)
        return {};
    SyncTransforms();
    Vector3 unit = direction / length;
    // Bullet casts between two points, so an infinite distance has to become a finite one that
    // still crosses the whole world.
    float reach = std::min(maxDistance, Reach(origin));
    RayHits callback(*this, filter);
    world_->rayTest(ToBt(origin), ToBt(origin + unit * reach), callback);

    std::vector<RaycastHit> hits;
    for (const auto& hit : callback.hits) {
        // The fraction is a share of the shortened ray, not of maxDistance: 0.25 of a reach of 40
        // is 10.
        float distance = hit.fraction * reach;
        RaycastHit result{origin + unit * distance, glm::normalize(hit.normal), distance,
                          hit.collider};
        OntoRoundSurface(*hit.collider->body_, result);
        // The point may just have been moved onto a round surface, so the distance is measured
        // again along the ray. This must come before the sort, which orders by it.
        result.distance = glm::dot(result.point - origin, unit);
        hits.push_back(result);
    }
    std::sort(hits.begin(), hits.end(), NearerFirst);
    return hits;
}

std::vector<RaycastHit> PhysicsWorld::SweepAll(const QueryShape& shape, const Vector3& direction,
                                               float maxDistance, const QueryFilter& filter,
                                               bool includeStartOverlaps) {
    if (std::string problem =
            ShapeInputProblem("Physics shape cast", shape, direction, maxDistance);
        !problem.empty()) {
        Log::Error(problem);
        return {};
    }
    float length = glm::length(direction);
    // Unlike a ray, a sweep accepts distance 0; it then reports at most the colliders it starts
    // in.
    if (length < 1e-5f || maxDistance < 0)
        return {};
    Vector3 unit = direction / length;
    // This call also syncs the transforms, so it must come before the sweep below.
    std::vector<Collider*> start = Touch(shape, filter, false);

    std::vector<RaycastHit> hits;
    if (includeStartOverlaps)
        for (Collider* collider : start)
            hits.push_back({Vector3(0.0f), -unit, 0.0f, collider});
    float reach = std::min(maxDistance, Reach(shape.position));
    if (reach > 0) {
        auto cast = MakeBulletShape(shape.shape);
        SweepHits callback(*this, filter, start);
        // Both ends have the same rotation, so the shape slides without turning.
        world_->convexSweepTest(cast.get(), ToBt(shape.position, shape.rotation),
                                ToBt(shape.position + unit * reach, shape.rotation), callback);
        for (const auto& hit : callback.hits)
            hits.push_back(
                {hit.point, glm::normalize(hit.normal), hit.fraction * reach, hit.collider});
    }
    std::sort(hits.begin(), hits.end(), NearerFirst);
    return hits;
}

std::vector<Collider*> PhysicsWorld::Touch(const QueryShape& shape, const QueryFilter& filter,
                                           bool firstOnly) {
    // An overlap has no direction or distance, so zeros that pass the check stand in for them.
    if (std::string problem = ShapeInputProblem("Physics overlap", shape, Vector3(0.0f), 0);
        !problem.empty()) {
        Log::Error(problem);
        return {};
    }
    SyncTransforms();
    auto probe = MakeBulletShape(shape.shape);
    return Touching(
        *probe, ToBt(shape.position, shape.rotation),
        [&](const Collider& collider) { return Accepts(collider, filter); }, firstOnly);
}

std::vector<Collider*> PhysicsWorld::Overlap(const QueryShape& shape, const QueryFilter& filter) {
    std::vector<std::pair<float, Collider*>> ordered;
    for (Collider* collider : Touch(shape, filter, false)) {
        // Touch has just synced the poses, so the Bullet origin is the collider's current centre.
        // The order goes by centres, not surfaces: a large collider that reaches closer can still
        // come after a small one.
        Vector3 center = FromBt(collider->body_->object.getWorldTransform().getOrigin());
        ordered.emplace_back(glm::distance(shape.position, center), collider);
    }
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        return a.second->GetInstanceID() < b.second->GetInstanceID();
    });
    std::vector<Collider*> result;
    for (const auto& entry : ordered)
        result.push_back(entry.second);
    return result;
}

bool PhysicsWorld::CheckOverlap(const QueryShape& shape, const QueryFilter& filter) {
    // The search ends at the first contact and skips the sorting that Overlap does.
    return !Touch(shape, filter, true).empty();
}

}  // namespace engine
