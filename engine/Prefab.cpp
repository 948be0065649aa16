/*
 * Creates a root object, lets the prefab's builder fill it, then applies the optional world pose.
 * Both Instantiate overloads end in Build.
 */
#include "engine/Prefab.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {
namespace {
GameObject& Build(const Prefab& prefab, Transform* parent,
                  const std::optional<std::pair<Vector3, Quaternion>>& pose) {
    // Declared first so that it spans the builder and the pose, ending only on return.
    BuildScope build;
    GameObject& root =
        GameObject::Create(prefab.name + "(Clone)", parent ? &parent->gameObject() : nullptr);
    if (prefab.build)
        prefab.build(root);
    // Comes after the builder, so it overrides any root placement made there.
    if (pose)
        root.transform().SetPositionAndRotation(pose->first, pose->second);
    return root;
}
}  // namespace

GameObject& Instantiate(const Prefab& prefab, Transform* parent) {
    return Build(prefab, parent, std::nullopt);
}

GameObject& Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return Build(prefab, parent, std::make_pair(position, rotation));
}

}  // namespace engine
