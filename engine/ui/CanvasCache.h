#pragma once

#include <vector>

#include "engine/TransformJournal.h"

namespace engine {

class Canvas;
class Graphic;
class GridLayoutGroup;
class SceneManager;

// What the event system routes to and lays out, taken from the hierarchy only when it may have
// changed: the enabled root canvases in draw order, each with the raycast targets under it and
// its enabled layout groups. It is marked stale when a canvas, graphic, canvas group or layout
// group is enabled or disabled (which covers adding, destroying and activating them), when a
// canvas group's raycast blocking or a canvas's sorting order changes, and when a move in the
// hierarchy takes place in, into or out of a canvas, or carries one. Main thread only.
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

    // Rebuilt first when stale. The list stays valid until the next call.
    const std::vector<Root>& Roots();

private:
    void OnHierarchyChanging(Transform& moved, Transform* newParent) override;
    void Rebuild();

    SceneManager& scenes_;
    TransformJournal& journal_;
    std::vector<Canvas*> canvases_;
    std::vector<Root> roots_;
    bool stale_ = true;
};

}  // namespace engine
