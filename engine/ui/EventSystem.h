#pragma once

#include <map>
#include <vector>

#include "engine/Engine.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/input/Touch.h"
#include "engine/ui/CanvasCache.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;
class Graphic;
class InputSystem;

// Routes the pointers of the input system to the UI, once per frame after the input phase has
// updated. A press goes to the topmost raycast target under the pointer: canvases in ascending
// sorting order, then hierarchy order, the last drawn on top. Inactive or disabled graphics,
// graphics that are no raycast target, graphics under a disabled canvas and graphics under a
// canvas group that does not block raycasts are passed over. From the widget hit, each event
// bubbles up to the first object that handles it. Drags keep going to the pressed widget when
// the pointer leaves it; a click happens only when the pointer is released over the widget it
// pressed. Also keeps the enabled canvases and refreshes their layout each frame. What lies under
// the canvases is looked up again only after the UI or the hierarchy around it changed.
class EventSystem : public EngineModule {
public:
    explicit EventSystem(Engine& engine);
    ~EventSystem() override;

    static EventSystem& current();
    // The event system of the current engine; null before the first canvas.
    static EventSystem* Find();

    void AddCanvas(Canvas& canvas) { cache_.AddCanvas(canvas); }
    void RemoveCanvas(Canvas& canvas) { cache_.RemoveCanvas(canvas); }
    // Tell the current engine's event system, if there is one, that a layout group was enabled
    // or disabled or a canvas changed its sorting order; that a graphic or canvas group was
    // enabled or disabled or changed how it takes part in routing.
    static void UiChanged();
    static void RaycastTargetsChanged();
    // Places every root canvas for the current screen and lays out its grids.
    void RefreshCanvases();

    // The topmost raycast target under a screen point; null when there is none.
    Graphic* Raycast(const Vector2& screenPoint) const;
    bool IsPointerOverUI(const Vector2& screenPoint) const { return Raycast(screenPoint); }
    // Whether a pointer (a finger id, or -1 for the mouse) is over a raycast target now.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // The press a pointer is making; null when it is not pressed.
    const PointerEventData* PointerData(int pointerId) const;

private:
    struct Press {
        PointerEventData data;
        Ref<GameObject> clickTarget;
    };

    void Process();
    void Route(const Touch& pointer);
    void Begin(const Touch& pointer);
    void Move(Press& press, const Touch& pointer);
    void End(Press& press, const Touch& pointer, bool click);

    InputSystem& input_;
    ListenerToken inputToken_;
    ListenerList<>& screenChanged_;
    ListenerToken screenToken_;
    // Rebuilt on demand, also by the const look-ups.
    mutable CanvasCache cache_;
    std::map<int, Press> presses_;
};

}  // namespace engine
