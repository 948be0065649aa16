/*
 * Ties a component's life to the collision world: enabling adds it, disabling or destruction
 * removes it, and a change of centre or size refreshes it. While world_ is null, changes are only
 * stored.
 */
#include "engine/physics/Collider.h"

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider() : body_(std::make_unique<ColliderBody>()) {
    // ColliderOf casts this pointer back to a Collider, so it must be set before any query meets
    // the object.
    body_->object.setUserPointer(this);
}

Collider::~Collider() {
    // Normally disabled (and out of the world) before it is destroyed.
    if (world_)
        world_->Remove(*this, false);
}

void Collider::SetIsTrigger(bool trigger) {
    // Needs no refresh: the shape is unchanged, and CharacterController::Move reads the flag anew
    // for each candidate.
    isTrigger_ = trigger;
}

void Collider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

Vector3 Collider::WorldCenter() const {
    return transform().TransformPoint(center_);
}

Quaternion Collider::WorldRotation() const {
    return transform().rotation();
}

bool Collider::IsInWorld() const {
    return body_->inWorld;
}

void Collider::OnEnableInternal() {
    Engine::Current().Module<PhysicsWorld>().Add(*this);
}

void Collider::OnDisableInternal() {
    if (world_)
        world_->Remove(*this);
}

void Collider::ShapeChanged() {
    if (world_)
        world_->Refresh(*this);
}

}  // namespace engine
