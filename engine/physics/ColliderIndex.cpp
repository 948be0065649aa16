/*
 * Keeps one list per transform and copies each collider into the lists of its own transform and
 * all ancestors, so a lookup is a single map find. Add, Remove and Move all walk the parent chain
 * as it stands, so the index is right only if it hears of a hierarchy change first. Lists that
 * become empty are erased.
 */
#include "engine/physics/ColliderIndex.h"

#include <algorithm>

#include "engine/Transform.h"
#include "engine/physics/Collider.h"

namespace engine {

void ColliderIndex::Add(Collider& collider) {
    for (Transform* t = &collider.transform(); t; t = t->parent())
        below_[t].push_back(&collider);
}

void ColliderIndex::Remove(Collider& collider) {
    for (Transform* t = &collider.transform(); t; t = t->parent()) {
        auto found = below_.find(t);
        if (found == below_.end())
            continue;
        // Erases every entry of this collider, so a collider added twice is gone after one Remove.
        std::erase(found->second, &collider);
        if (found->second.empty())
            below_.erase(found);
    }
}

void ColliderIndex::Move(Transform& moved, Transform* newParent) {
    auto found = below_.find(&moved);
    if (found == below_.end() || newParent == moved.parent())
        return;
    // The moved transform's own list, and those below it, stay as they are; only lists above it
    // change. Going from A/B to A/C, the colliders leave B and A, then join C and A again.
    const std::vector<Collider*> moving = found->second;
    auto isMoving = [&moving](Collider* c) {
        return std::find(moving.begin(), moving.end(), c) != moving.end();
    };
    for (Transform* t = moved.parent(); t; t = t->parent()) {
        auto list = below_.find(t);
        if (list == below_.end())
            continue;
        std::erase_if(list->second, isMoving);
        if (list->second.empty())
            below_.erase(list);
    }
    for (Transform* t = newParent; t; t = t->parent()) {
        auto& list = below_[t];
        list.insert(list.end(), moving.begin(), moving.end());
    }
}

const std::vector<Collider*>& ColliderIndex::Below(const Transform& transform) const {
    // One shared empty list lets a miss return a reference too. A reference to a real list is live
    // and dangles once that list is erased.
    static const std::vector<Collider*> none;
    auto found = below_.find(&transform);
    return found == below_.end() ? none : found->second;
}

}  // namespace engine
