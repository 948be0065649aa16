#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Where the last Move touched something.
enum class CollisionFlags : unsigned { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (static_cast<unsigned>(flags) & static_cast<unsigned>(flag)) != 0;
}

// An upright capsule that moves by sweeps: Move stops at colliders, slides along
// them and is never left inside one. It ignores triggers, colliders of its own object and its
// children, and layers the collision matrix separates from its own.
//
// Trigger calls go per pair of colliders. A character whose object carries a controller and a
// hit-box collider hears each enter, stay and exit of a trigger twice, once per own collider,
// and the trigger's behaviours hear both.
class CharacterController : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);

    ColliderShape WorldShape() const override;
    // The capsule stays upright however the object turns.
    Quaternion WorldRotation() const override;

    // Moves by motion (world units). While the controller is not active and enabled it does
    // nothing and logs a warning; a non-finite motion is refused with an error line.
    CollisionFlags Move(const Vector3& motion);

    CollisionFlags collisionFlags() const { return flags_; }
    // Whether the last Move touched ground below.
    bool isGrounded() const { return HasFlag(flags_, CollisionFlags::Below); }

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    CollisionFlags flags_ = CollisionFlags::None;
};

}  // namespace engine
