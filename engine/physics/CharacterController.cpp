#include "engine/physics/CharacterController.h"

#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/math/Vectors.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

constexpr float kSkin = 0.005f;                 // gap kept to what a sweep hits
constexpr float kContactOffset = 0.01f;         // nearer than this counts as touching
constexpr float kPenetrationTolerance = 1e-4f;  // deeper than this is pushed out
constexpr float kGroundNormal = 0.7f;           // up component of a floor's normal (45 degrees)
constexpr int kSlideIterations = 4;
constexpr int kDepenetrationIterations = 4;

// Drops the tiny components that contact solvers leave in axis-aligned normals, so that a slide
// along a wall keeps the height exactly.
Vector3 CleanNormal(const Vector3& normal) {
    Vector3 n = normal;
    for (int i = 0; i < 3; ++i)
        if (std::abs(n[i]) < 1e-4f)
            n[i] = 0;
    float length = glm::length(n);
    return length > 0 ? n / length : Vector3(0.0f);
}

CollisionFlags Classify(const Vector3& normal) {
    if (normal.y > kGroundNormal)
        return CollisionFlags::Below;
    if (normal.y < -kGroundNormal)
        return CollisionFlags::Above;
    return CollisionFlags::Sides;
}

// What the controller collides with.
struct MoveFilter {
    const PhysicsWorld& world;
    const CharacterController& self;

    bool Accepts(const btBroadphaseProxy* proxy) const {
        const Collider* other = ColliderOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return other && !other->isTrigger() && !other->transform().IsChildOf(self.transform()) &&
               world.LayersCollide(self.gameObject().layer(), other->gameObject().layer());
    }
};

// The nearest hit of a sweep that the motion runs into; surfaces it runs along or away from are
// passed by.
struct BlockingHit : btCollisionWorld::ConvexResultCallback {
    BlockingHit(const MoveFilter& filter, const Vector3& direction)
        : filter(filter), direction(direction) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace
                          ? result.m_hitNormalLocal
                          : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                result.m_hitNormalLocal;
        Vector3 clean = CleanNormal(FromBt(n));
        if (glm::dot(clean, direction) > -1e-4f)
            return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        normal = clean;
        return result.m_hitFraction;
    }

    const MoveFilter& filter;
    Vector3 direction;
    Vector3 normal{0.0f};
};

// The contacts of the controller: for each, the direction that separates it and the depth.
struct Contacts : btCollisionWorld::ContactResultCallback {
    struct Contact {
        Vector3 push;
        float depth;
    };

    Contacts(const MoveFilter& filter, const btCollisionObject& self) : filter(filter), self(self) {
        m_closestDistanceThreshold = kContactOffset;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet also reports points beyond the threshold asked for, within its contact margin.
        if (point.getDistance() > kContactOffset)
            return 0;
        // The normal points from the second object towards the first.
        Vector3 normal = FromBt(point.m_normalWorldOnB);
        Vector3 push = a->getCollisionObject() == &self ? normal : -normal;
        contacts.push_back({CleanNormal(push), static_cast<float>(-point.getDistance())});
        return 0;
    }

    const MoveFilter& filter;
    const btCollisionObject& self;
    std::vector<Contact> contacts;
};

}  // namespace

void CharacterController::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CharacterController::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

ColliderShape CharacterController::WorldShape() const {
    return CapsuleCollider::ScaledCapsule(radius_, height_, transform().lossyScale());
}

Quaternion CharacterController::WorldRotation() const {
    return Quaternion(1, 0, 0, 0);
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (!isActiveAndEnabled()) {
        Log::Warning("CharacterController.Move called on inactive controller");
        return CollisionFlags::None;
    }
    if (!Vec::IsFinite(motion)) {
        Log::Error("CharacterController.Move on '" + gameObject().name() +
                   "': motion is not finite");
        return CollisionFlags::None;
    }
    PhysicsWorld& world = Engine::Current().Module<PhysicsWorld>();
    world.SyncTransforms();
    if (!IsInWorld()) {
        Log::Error("CharacterController.Move on '" + gameObject().name() +
                   "': the controller has no valid shape or position");
        return CollisionFlags::None;
    }
    ColliderBody& self = body();
    const btMatrix3x3 basis = self.object.getWorldTransform().getBasis();
    const Vector3 start = FromBt(self.object.getWorldTransform().getOrigin());
    auto at = [&basis](const Vector3& p) { return btTransform(basis, ToBt(p)); };
    MoveFilter filter{world, *this};
    CollisionFlags flags = CollisionFlags::None;

    // Sweep and slide: go up to what blocks, then carry on with the part along its surface.
    Vector3 position = start;
    Vector3 remaining = motion;
    for (int i = 0; i < kSlideIterations; ++i) {
        float distance = glm::length(remaining);
        if (distance < 1e-6f)
            break;
        Vector3 direction = remaining / distance;
        BlockingHit hit(filter, direction);
        world.bullet().convexSweepTest(self.shape.get(), at(position), at(position + remaining),
                                       hit);
        if (!hit.hasHit()) {
            position += remaining;
            break;
        }
        float travel =
            std::max(0.0f, static_cast<float>(hit.m_closestHitFraction) * distance - kSkin);
        position += direction * travel;
        flags = flags | Classify(hit.normal);
        remaining = direction * (distance - travel);
        remaining -= hit.normal * glm::dot(remaining, hit.normal);
    }

    // Push out of anything still overlapped, deepest first, and note what is touched.
    for (int i = 0; i < kDepenetrationIterations; ++i) {
        self.object.setWorldTransform(at(position));
        Contacts touching(filter, self.object);
        world.bullet().contactTest(&self.object, touching);
        const Contacts::Contact* deepest = nullptr;
        for (const auto& contact : touching.contacts) {
            flags = flags | Classify(contact.push);
            if (contact.depth > kPenetrationTolerance &&
                (!deepest || contact.depth > deepest->depth))
                deepest = &contact;
        }
        if (!deepest)
            break;
        position += deepest->push * (deepest->depth + kPenetrationTolerance);
    }

    transform().SetPosition(transform().position() + (position - start));
    world.Refresh(*this);
    flags_ = flags;
    return flags;
}

}  // namespace engine
