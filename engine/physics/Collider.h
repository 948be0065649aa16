#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class PhysicsWorld;
struct ColliderBody;

// A kinematic collision shape on a game object. It is part of the collision world while it is
// active and enabled and its shape and pose are valid; leaving (disable, deactivation, destroy)
// takes it out of every query at once and ends its trigger contacts.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    // A trigger reports enter, stay and exit instead of blocking character movement.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    // Centre of the shape in the object's local space.
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);

    // The shape in world units, with the transform's scale applied.
    virtual ColliderShape WorldShape() const = 0;
    // World position of the shape's centre.
    Vector3 WorldCenter() const;
    // World rotation of the shape.
    virtual Quaternion WorldRotation() const;

    // True while the collider takes part in queries and triggers.
    bool IsInWorld() const;

protected:
    void OnEnableInternal() override;
    void OnDisableInternal() override;
    // Subclasses call this after changing a size.
    void ShapeChanged();
    ColliderBody& body() const { return *body_; }

private:
    friend class PhysicsWorld;

    std::unique_ptr<ColliderBody> body_;
    PhysicsWorld* world_ = nullptr;
    std::size_t worldIndex_ = 0;
    bool isTrigger_ = false;
    Vector3 center_{0.0f};
};

}  // namespace engine
