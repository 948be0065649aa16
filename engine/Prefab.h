#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/math/MathTypes.h"

namespace engine {

class GameObject;
class Transform;

// A template: a name and a builder that fills a fresh root object with components and children.
struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;
};

// Builds a fresh copy of a prefab named "<name>(Clone)"; it wakes during the call.
// Without a pose the copy keeps the local placement its builder gave it under the parent.
GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
// With a pose, the world position and rotation are set after the build.
GameObject& Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

}  // namespace engine
