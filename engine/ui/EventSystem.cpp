/*
 * Turns each frame's pointers into handler calls on UI objects. After the input system updates,
 * Process refreshes the canvases and then routes each pointer: Began stores a press under its
 * finger id and fixes the objects that later events go to, Moved drags, and Ended or Canceled
 * releases and removes the press. Raycasts read the canvas cache, which the static notifiers mark
 * stale when the UI changes. Handlers may destroy or disable objects on the way, so targets are
 * kept as Refs and tested before each call.
 */
#include "engine/ui/EventSystem.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/camera/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// The enabled components of an object that implement a handler interface.
template <class Handler>
std::vector<std::pair<Ref<Component>, Handler*>> HandlersOn(const GameObject& object) {
    // Each handler is paired with a Ref to its component, because the bare interface pointer
    // cannot tell whether the component still exists.
    std::vector<std::pair<Ref<Component>, Handler*>> found;
    for (const auto& component : object.components())
        if (auto* handler = dynamic_cast<Handler*>(component.get()))
            if (component->isActiveAndEnabled())
                found.emplace_back(component.get(), handler);
    return found;
}

// From an object upwards, the first object with an enabled handler of the interface.
template <class Handler>
GameObject* FindHandler(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent())
        if (!HandlersOn<Handler>(*o).empty())
            return o;
    return nullptr;
}

// Calls every enabled handler of the interface on the target; a handler that an earlier call
// destroyed or disabled is skipped.
template <class Handler, class Call>
void Execute(const Ref<GameObject>& target, Call&& call) {
    GameObject* object = target.Get();
    if (!object)
        return;
    // The loop runs over a list gathered beforehand, so handlers that add or remove components do
    // not disturb it.
    for (auto& [component, handler] : HandlersOn<Handler>(*object))
        if (component && component->isActiveAndEnabled())
            call(*handler);
}

// The flags of a cached raycast target that may change between look-ups.
bool IsHittable(const Graphic& graphic) {
    // Tested on every raycast, since Graphic::SetRaycastTarget changes its flag without marking
    // the cache stale.
    return graphic.isActiveAndEnabled() && graphic.raycastTarget();
}

GameObject* ObjectOf(Graphic* graphic) {
    return graphic ? &graphic->gameObject() : nullptr;
}

}  // namespace

EventSystem::EventSystem(Engine& engine)
    : input_(engine.Module<InputSystem>()),
      screenChanged_(Screen::resolutionChanged()),
      cache_(engine.scenes(), engine.Module<TransformJournal>()) {
    // Both lists belong to modules made before this one, so they outlive it.
    inputToken_ = input_.updated.Add([this] { Process(); });
    screenToken_ = screenChanged_.Add([this] { RefreshCanvases(); });
}

EventSystem::~EventSystem() {
    // Both listeners capture this, so they must be removed before the object goes away.
    input_.updated.Remove(inputToken_);
    screenChanged_.Remove(screenToken_);
}

EventSystem& EventSystem::current() {
    return Engine::Current().Module<EventSystem>();
}

EventSystem* EventSystem::Find() {
    return Engine::HasCurrent() ? Engine::Current().FindModule<EventSystem>() : nullptr;
}

void EventSystem::UiChanged() {
    if (EventSystem* events = Find())
        events->cache_.MarkStale();
}

void EventSystem::RaycastTargetsChanged() {
    if (EventSystem* events = Find())
        events->cache_.MarkTargetsStale();
}

void EventSystem::RefreshCanvases() {
    for (const CanvasCache::Root& root : cache_.Roots()) {
        // The canvas comes before its grids: a flexible grid counts its columns from the width of
        // its rect, which can depend on the canvas size.
        root.canvas->Refresh();
        for (GridLayoutGroup* grid : root.grids)
            grid->ApplyLayout();
    }
}

Graphic* EventSystem::Raycast(const Vector2& screenPoint) const {
    const std::vector<CanvasCache::Root>& roots = cache_.RaycastRoots();
    // Both loops run backwards because the last drawn is on top, so the first hit is the topmost
    // one.
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        const Camera* camera = root->canvas->eventCamera();
        for (auto graphic = root->targets.rbegin(); graphic != root->targets.rend(); ++graphic)
            if (IsHittable(**graphic) && RectTransformUtility::RectangleContainsScreenPoint(
                                             (*graphic)->rectTransform(), screenPoint, camera))
                return *graphic;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // The mouse is tested at its current position whether or not a button is down; any other id
    // must match a current touch, or the answer is false.
    if (pointerId == -1)
        return IsPointerOverUI(input_.mousePosition());
    for (const Touch& touch : input_.touches())
        if (touch.fingerId == pointerId)
            return IsPointerOverUI(touch.position);
    return false;
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
    // The result points into the map, so it is valid only until that press is erased.
    auto found = presses_.find(pointerId);
    return found == presses_.end() ? nullptr : &found->second.data;
}

void EventSystem::Process() {
    // Layout comes first so that the raycasts below test rects placed for the current screen.
    RefreshCanvases();
    for (const Touch& pointer : input_.pointers())
        Route(pointer);
}

void EventSystem::Route(const Touch& pointer) {
    if (pointer.phase == TouchPhase::Began) {
        Begin(pointer);
        return;
    }
    auto found = presses_.find(pointer.fingerId);
    // Without a stored press there is nothing to move or release, so the event is dropped.
    if (found == presses_.end())
        return;
    switch (pointer.phase) {
        case TouchPhase::Moved:
            Move(found->second, pointer);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            End(found->second, pointer, pointer.phase == TouchPhase::Ended);
            // Erased only after End returns, so release, click and end-drag handlers can still
            // find the press through PointerData.
            presses_.erase(pointer.fingerId);
            break;
        default:
            break;
    }
}

void EventSystem::Begin(const Touch& pointer) {
    // A finger that begins again while its old press is stored gets that press ended first,
    // without a click, so its targets still receive the release and the end of a drag.
    if (auto stale = presses_.find(pointer.fingerId); stale != presses_.end()) {
        End(stale->second, pointer, false);
        presses_.erase(stale);
    }
    Press& press = presses_[pointer.fingerId];
    PointerEventData& data = press.data;
    data.pointerId = pointer.fingerId;
    data.position = data.pressPosition = pointer.position;
    // A press over no UI is stored too, with null targets; its later moves still update the
    // position and the current raycast.
    GameObject* hit = ObjectOf(Raycast(pointer.position));
    data.pointerPressRaycast = data.pointerCurrentRaycast = hit;
    // Press, click and drag each bubble separately and may end at different objects: for a button
    // that handles only clicks inside a panel that handles presses, pointerPress is the panel and
    // clickTarget the button.
    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    press.clickTarget = FindHandler<IPointerClickHandler>(hit);
    // When nothing handles the press, the click target stands in, so it is the object offered the
    // release.
    data.pointerPress = down ? down : press.clickTarget.Get();
    // Chosen by IDragHandler alone; the begin and end of the drag go to this same object and do
    // not bubble further.
    data.pointerDrag = FindHandler<IDragHandler>(hit);
    Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Move(Press& press, const Touch& pointer) {
    PointerEventData& data = press.data;
    data.delta = pointer.deltaPosition;
    data.position = pointer.position;
    data.pointerCurrentRaycast = ObjectOf(Raycast(pointer.position));
    if (!data.pointerDrag)
        return;
    // There is no distance threshold: the first Moved event starts the drag and is also delivered
    // as its first OnDrag. The flag is set beforehand, so OnBeginDrag already sees dragging as
    // true.
    if (!data.dragging) {
        data.dragging = true;
        Execute<IBeginDragHandler>(data.pointerDrag,
                                   [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    Execute<IDragHandler>(data.pointerDrag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::End(Press& press, const Touch& pointer, bool click) {
    PointerEventData& data = press.data;
    data.delta = pointer.deltaPosition;
    data.position = pointer.position;
    GameObject* hit = ObjectOf(Raycast(pointer.position));
    data.pointerCurrentRaycast = hit;
    Execute<IPointerUpHandler>(data.pointerPress,
                               [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // What counts is the object that handles the click, not the graphic hit: pressing a button's
    // label and releasing over its icon still clicks the button. A drag in between does not
    // prevent the click.
    if (click && press.clickTarget &&
        FindHandler<IPointerClickHandler>(hit) == press.clickTarget.Get())
        Execute<IPointerClickHandler>(press.clickTarget,
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    // The end of the drag comes last, and dragging is never reset, so release and click handlers
    // can use it to tell a drag from a tap.
    if (data.dragging)
        Execute<IEndDragHandler>(data.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
}

}  // namespace engine
