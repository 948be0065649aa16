/*
 * Builds the small scenes of the physics tests and compares vectors with a tolerance. Place makes
 * an object, and the Add functions put a collider on it and return the new component, so a test
 * can create and keep one in a single expression.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestWorld.h"

namespace engine::testing {

// The tolerance applies to each component by itself, not to the length of the difference. A NaN
// component fails, since it compares false.
inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected,
                                       float tolerance = 1e-3f) {
    if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), Vector3(tolerance))))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within "
           << tolerance << " of (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Scene helpers: an object at a position on a named layer with one collider.
inline GameObject& Place(TestWorld& world, const std::string& name, const Vector3& position,
                         const char* layer = "Default") {
    GameObject& object = world.Create(name);
    object.transform().SetPosition(position);
    // A name must have been given to a layer beforehand; for an unknown one NameToLayer returns
    // -1.
    object.SetLayer(LayerMask::NameToLayer(layer));
    return object;
}

inline BoxCollider& AddBox(GameObject& object, const Vector3& size) {
    auto& box = object.AddComponent<BoxCollider>();
    box.SetSize(size);
    return box;
}

inline SphereCollider& AddSphere(GameObject& object, float radius) {
    auto& sphere = object.AddComponent<SphereCollider>();
    sphere.SetRadius(radius);
    return sphere;
}

// The height includes the round ends: 0.5 and 2 reach from y -1 to 1.
inline CapsuleCollider& AddCapsule(GameObject& object, float radius, float height) {
    auto& capsule = object.AddComponent<CapsuleCollider>();
    capsule.SetRadius(radius);
    capsule.SetHeight(height);
    return capsule;
}

}  // namespace engine::testing
