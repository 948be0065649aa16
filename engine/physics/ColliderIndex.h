#pragma once

#include <unordered_map>
#include <vector>

namespace engine {

class Collider;
class Transform;

// The colliders of a collision world at or below each transform, so that a transform that
// changed finds the colliders it moved without walking its subtree. A collider is listed on its
// own transform and every ancestor of it; moves in the hierarchy must be told before they
// happen, so that a collider leaves the same lists it joined.
class ColliderIndex {
public:
    void Add(Collider& collider);
    void Remove(Collider& collider);
    // Before `moved` goes under newParent (null: a scene root): its colliders leave the lists of
    // its ancestors and join those of newParent and above.
    void Move(Transform& moved, Transform* newParent);

    // The colliders at or below a transform, in no particular order.
    const std::vector<Collider*>& Below(const Transform& transform) const;

private:
    std::unordered_map<const Transform*, std::vector<Collider*>> below_;
};

}  // namespace engine
