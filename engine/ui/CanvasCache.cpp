/*
 * Keeps a flat list of root canvases in draw order, each with its raycast targets and layout
 * groups. Changes only set flags, so any number of them cost one rebuild at the next Roots or
 * RaycastRoots call. A rebuild refreshes the whole list and clears both flags; Roots differs only
 * in not rebuilding for stale targets alone.
 */
#include "engine/ui/CanvasCache.h"

#include <algorithm>
#include <tuple>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"

namespace engine {
namespace {

// Scene load order, then sibling indices from the root down: the order objects are drawn in.
std::vector<int> HierarchyPath(const GameObject& object, const std::vector<Scene*>& loaded) {
    std::vector<int> path;
    for (const GameObject* o = &object; o; o = o->parent())
        path.push_back(o->transform().GetSiblingIndex());
    // A scene that is not in the list gets the index past the last one, so it sorts after the
    // loaded scenes.
    auto scene = std::find(loaded.begin(), loaded.end(), object.scene());
    path.push_back(static_cast<int>(scene - loaded.begin()));
    // The path was gathered from the object upward. Reversed, an object with sibling index 3 under
    // a root object with index 1 in the first scene gives {0, 1, 3}.
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

CanvasCache::CanvasCache(SceneManager& scenes, TransformJournal& journal)
    : scenes_(scenes), journal_(journal) {
    journal_.AddObserver(*this);
}

CanvasCache::~CanvasCache() {
    journal_.RemoveObserver(*this);
}

void CanvasCache::AddCanvas(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.push_back(&canvas);
    stale_ = true;
}

void CanvasCache::RemoveCanvas(Canvas& canvas) {
    std::erase(canvases_, &canvas);
    stale_ = true;
}

const std::vector<CanvasCache::Root>& CanvasCache::Roots() {
    if (stale_)
        Rebuild();
    return roots_;
}

const std::vector<CanvasCache::Root>& CanvasCache::RaycastRoots() {
    if (stale_ || targetsStale_)
        Rebuild();
    return roots_;
}

void CanvasCache::OnHierarchyChanging(Transform& moved, Transform* newParent) {
    // A full rebuild is already due, so the walk over the canvases would change nothing.
    if (stale_)
        return;
    for (const Canvas* canvas : canvases_) {
        const Transform& at = canvas->transform();
        // In turn: a move within or out of a canvas, a move that carries a canvas along, and a
        // move into one. newParent may be null.
        if (moved.IsChildOf(at) || at.IsChildOf(moved) || (newParent && newParent->IsChildOf(at))) {
            stale_ = true;
            return;
        }
    }
}

void CanvasCache::Rebuild() {
    struct Placed {
        int sortingOrder;
        std::vector<int> path;
        Canvas* canvas;
    };
    const std::vector<Scene*> loaded = scenes_.LoadedScenes();
    std::vector<Placed> placed;
    for (Canvas* canvas : canvases_)
        if (canvas->isRootCanvas())
            placed.push_back(
                {canvas->sortingOrder(), HierarchyPath(canvas->gameObject(), loaded), canvas});
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        // Sorting order decides first and the path breaks ties element by element, so {0, 2} comes
        // before {0, 10}, and both before {1, 0}.
        return std::tie(a.sortingOrder, a.path) < std::tie(b.sortingOrder, b.path);
    });

    roots_.clear();
    for (const Placed& p : placed) {
        Root& root = roots_.emplace_back(Root{p.canvas, {}, {}});
        const GameObject& top = p.canvas->gameObject();
        // A root canvas has no canvas above it; groups above it may still stop raycasts.
        const GameObject* above = top.parent();
        Collect(top, above ? CanvasGroup::AllowsRaycasts(*above) : true, true, root);
    }
    stale_ = targetsStale_ = false;
}

void CanvasCache::Collect(const GameObject& object, bool raycastsAllowed, bool canvasesEnabled,
                          Root& root) {
    if (!object.activeInHierarchy())
        return;
    // This pass finishes before any graphic is looked at, so a canvas or group listed after a
    // graphic on the same object still applies to it.
    for (const auto& component : object.components()) {
        if (const auto* canvas = dynamic_cast<const Canvas*>(component.get()))
            canvasesEnabled = canvasesEnabled && canvas->enabled();
        else if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get()))
            raycastsAllowed =
                raycastsAllowed && (!group->isActiveAndEnabled() || group->blocksRaycasts());
    }
    for (const auto& component : object.components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            if (graphic->inEventSystem_ && canvasesEnabled && raycastsAllowed)
                root.targets.push_back(graphic);
        } else if (auto* grid = dynamic_cast<GridLayoutGroup*>(component.get())) {
            // Neither flag is tested here: a layout group is listed even where graphics cannot be
            // hit.
            if (grid->inEventSystem_)
                root.grids.push_back(grid);
        }
    }
    // Both flags are passed by value, so what this object turns off reaches its descendants but
    // not its siblings.
    for (const auto& child : object.children())
        Collect(*child, raycastsAllowed, canvasesEnabled, root);
}

}  // namespace engine
