#pragma once

#include <vector>

#include "engine/TransformJournal.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class GridLayoutGroup;
class SceneManager;

// What the event system routes to and lays out, taken from the hierarchy only when it may have
// changed: the enabled root canvases in draw order, each with the raycast targets under it and
// its enabled layout groups. It is marked stale when a canvas or layout group is enabled or
// disabled (which covers adding, destroying and activating them), when a canvas's sorting order
// changes, and when a move in the hierarchy takes place in, into or out of a canvas, or carries
// one. Its raycast targets alone are marked stale when a graphic or canvas group is enabled or
// disabled or a group's raycast blocking changes: that happens most frames of a battle, and the
// targets are needed only when a pointer is routed. Main thread only.
class CanvasCache : private HierarchyObserver {
public:
    struct Root {
        Canvas* canvas;
        // Enabled graphics under enabled canvases and blocking groups, the last drawn last; their
        // own raycast flag is read when a pointer is routed.
        std::vector<Graphic*> targets;
        // Enabled layout groups, parents before children.
        std::vector<GridLayoutGroup*> grids;
    };

    CanvasCache(SceneManager& scenes, TransformJournal& journal);
    ~CanvasCache();
    CanvasCache(const CanvasCache&) = delete;
    CanvasCache& operator=(const CanvasCache&) = delete;

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void MarkStale() { stale_ = true; }
    void MarkTargetsStale() { targetsStale_ = true; }

    // Rebuilt first when stale; the raycast targets in it may be out of date. The list stays
    // valid until the next call.
    const std::vector<Root>& Roots();
    // The same with up-to-date raycast targets.
    const std::vector<Root>& RaycastRoots();

private:
    void OnHierarchyChanging(Transform& moved, Transform* newParent) override;
    void Rebuild();
    // The walk down one root canvas's tree, depth first, an object before its children, with
    // whether the canvas groups and canvases from the top down to the object allow its graphics.
    void Collect(const GameObject& object, bool raycastsAllowed, bool canvasesEnabled, Root& root);

    SceneManager& scenes_;
    TransformJournal& journal_;
    std::vector<Canvas*> canvases_;
    std::vector<Root> roots_;
    bool stale_ = true;
    bool targetsStale_ = true;
};

}  // namespace engine
