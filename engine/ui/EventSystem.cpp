#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/camera/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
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
    for (auto& [component, handler] : HandlersOn<Handler>(*object))
        if (component && component->isActiveAndEnabled())
            call(*handler);
}

// Scene load order, then sibling indices from the root down: the order objects are drawn in.
std::vector<int> HierarchyPath(const GameObject& object, const SceneManager& scenes) {
    std::vector<int> path;
    for (const GameObject* o = &object; o; o = o->parent())
        path.push_back(o->transform().GetSiblingIndex());
    std::vector<Scene*> loaded = scenes.LoadedScenes();
    auto scene = std::find(loaded.begin(), loaded.end(), object.scene());
    path.push_back(static_cast<int>(scene - loaded.begin()));
    std::reverse(path.begin(), path.end());
    return path;
}

bool UnderEnabledCanvases(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        for (const Canvas* canvas : o->GetComponents<Canvas>())
            if (!canvas->enabled())
                return false;
    return true;
}

bool IsHittable(const Graphic& graphic) {
    return graphic.isActiveAndEnabled() && graphic.raycastTarget() &&
           UnderEnabledCanvases(graphic.gameObject()) &&
           CanvasGroup::AllowsRaycasts(graphic.gameObject());
}

GameObject* ObjectOf(Graphic* graphic) {
    return graphic ? &graphic->gameObject() : nullptr;
}

}  // namespace

EventSystem::EventSystem(Engine& engine)
    : engine_(engine),
      input_(engine.Module<InputSystem>()),
      screenChanged_(Screen::resolutionChanged()) {
    // Both lists belong to modules made before this one, so they outlive it.
    inputToken_ = input_.updated.Add([this] { Process(); });
    screenToken_ = screenChanged_.Add([this] { RefreshCanvases(); });
}

EventSystem::~EventSystem() {
    input_.updated.Remove(inputToken_);
    screenChanged_.Remove(screenToken_);
}

EventSystem& EventSystem::current() {
    return Engine::Current().Module<EventSystem>();
}

EventSystem* EventSystem::Find() {
    return Engine::HasCurrent() ? Engine::Current().FindModule<EventSystem>() : nullptr;
}

void EventSystem::AddCanvas(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.push_back(&canvas);
}

void EventSystem::RemoveCanvas(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

void EventSystem::RefreshCanvases() {
    for (Canvas* canvas : RootCanvasesInDrawOrder()) {
        canvas->Refresh();
        for (GridLayoutGroup* grid :
             canvas->gameObject().GetComponentsInChildren<GridLayoutGroup>())
            if (grid->isActiveAndEnabled())
                grid->ApplyLayout();
    }
}

std::vector<Canvas*> EventSystem::RootCanvasesInDrawOrder() const {
    struct Placed {
        int sortingOrder;
        std::vector<int> path;
        Canvas* canvas;
    };
    std::vector<Placed> roots;
    for (Canvas* canvas : canvases_)
        if (canvas->isRootCanvas())
            roots.push_back({canvas->sortingOrder(),
                             HierarchyPath(canvas->gameObject(), engine_.scenes()), canvas});
    std::sort(roots.begin(), roots.end(), [](const Placed& a, const Placed& b) {
        return std::tie(a.sortingOrder, a.path) < std::tie(b.sortingOrder, b.path);
    });
    std::vector<Canvas*> ordered;
    for (const Placed& root : roots)
        ordered.push_back(root.canvas);
    return ordered;
}

Graphic* EventSystem::Raycast(const Vector2& screenPoint) const {
    std::vector<Canvas*> roots = RootCanvasesInDrawOrder();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        const Camera* camera = (*root)->eventCamera();
        std::vector<Graphic*> graphics = (*root)->gameObject().GetComponentsInChildren<Graphic>();
        for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic)
            if (IsHittable(**graphic) && RectTransformUtility::RectangleContainsScreenPoint(
                                             (*graphic)->rectTransform(), screenPoint, camera))
                return *graphic;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (pointerId == -1)
        return IsPointerOverUI(input_.mousePosition());
    for (const Touch& touch : input_.touches())
        if (touch.fingerId == pointerId)
            return IsPointerOverUI(touch.position);
    return false;
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
    auto found = presses_.find(pointerId);
    return found == presses_.end() ? nullptr : &found->second.data;
}

void EventSystem::Process() {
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
    if (found == presses_.end())
        return;
    switch (pointer.phase) {
        case TouchPhase::Moved:
            Move(found->second, pointer);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            End(found->second, pointer, pointer.phase == TouchPhase::Ended);
            presses_.erase(pointer.fingerId);
            break;
        default:
            break;
    }
}

void EventSystem::Begin(const Touch& pointer) {
    if (auto stale = presses_.find(pointer.fingerId); stale != presses_.end()) {
        End(stale->second, pointer, false);
        presses_.erase(stale);
    }
    Press& press = presses_[pointer.fingerId];
    PointerEventData& data = press.data;
    data.pointerId = pointer.fingerId;
    data.position = data.pressPosition = pointer.position;
    GameObject* hit = ObjectOf(Raycast(pointer.position));
    data.pointerPressRaycast = data.pointerCurrentRaycast = hit;
    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    press.clickTarget = FindHandler<IPointerClickHandler>(hit);
    data.pointerPress = down ? down : press.clickTarget.Get();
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
    if (click && press.clickTarget &&
        FindHandler<IPointerClickHandler>(hit) == press.clickTarget.Get())
        Execute<IPointerClickHandler>(press.clickTarget,
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (data.dragging)
        Execute<IEndDragHandler>(data.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
}

}  // namespace engine
