#pragma once

#include <vector>

#include "engine/Engine.h"

namespace engine {

class Transform;

// Told of a move in the hierarchy just before it happens: `moved` goes under `newParent` (null:
// a scene root), or changes its place among its siblings when newParent is its parent already.
class HierarchyObserver {
public:
    virtual void OnHierarchyChanging(Transform& moved, Transform* newParent) = 0;

protected:
    ~HierarchyObserver() = default;
};

// What changed among one engine's transforms: those whose local pose or parent changed since
// the collision world last took them, and the moves in the hierarchy, which observers hear of
// as they happen. Every transform notes its changes in the journal of the engine it was made in.
// Main thread only.
class TransformJournal : public EngineModule {
public:
    explicit TransformJournal(Engine& /*engine*/) {}

    // The transforms changed since the last call, each once; the world pose of everything below
    // them may have changed too. The list stays valid until the next call.
    const std::vector<Transform*>& TakeChanged();

    // Observers must outlive their registration.
    void AddObserver(HierarchyObserver& observer);
    void RemoveObserver(HierarchyObserver& observer);

private:
    friend class Transform;

    void Note(Transform& transform);
    void Forget(Transform& transform);
    void HierarchyChanging(Transform& moved, Transform* newParent);

    std::vector<Transform*> changed_;
    std::vector<Transform*> taken_;
    std::vector<HierarchyObserver*> observers_;
};

}  // namespace engine
