/*
 * Collects transforms in changed_ until TakeChanged hands them over, and passes hierarchy moves
 * straight on to the observers. It works in tandem with each transform's changed_ flag: set means
 * the transform is in the list.
 */
#include "engine/TransformJournal.h"

#include <algorithm>

#include "engine/Transform.h"

namespace engine {

const std::vector<Transform*>& TransformJournal::TakeChanged() {
    // Swapping reuses both buffers. Clearing the flags lets the transforms be noted again while
    // the caller reads the list.
    taken_.swap(changed_);
    changed_.clear();
    for (Transform* t : taken_)
        t->changed_ = false;
    return taken_;
}

void TransformJournal::AddObserver(HierarchyObserver& observer) {
    observers_.push_back(&observer);
}

void TransformJournal::RemoveObserver(HierarchyObserver& observer) {
    std::erase(observers_, &observer);
}

void TransformJournal::Note(Transform& transform) {
    changed_.push_back(&transform);
}

void TransformJournal::Forget(Transform& transform) {
    std::erase(changed_, &transform);
}

void TransformJournal::HierarchyChanging(Transform& moved, Transform* newParent) {
    for (HierarchyObserver* observer : observers_)
        observer->OnHierarchyChanging(moved, newParent);
}

}  // namespace engine
