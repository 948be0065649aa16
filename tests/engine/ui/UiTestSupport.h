#pragma once

#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine::uitest {

// Records the pointer events a widget receives into a shared log as "<object>:<event>".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}

    void OnPointerDown(const PointerEventData& data) override { Note("down", data); }
    void OnPointerUp(const PointerEventData& data) override { Note("up", data); }
    void OnPointerClick(const PointerEventData& data) override { Note("click", data); }
    void OnBeginDrag(const PointerEventData& data) override { Note("begin", data); }
    void OnDrag(const PointerEventData& data) override { Note("drag", data); }
    void OnEndDrag(const PointerEventData& data) override { Note("end", data); }

    PointerEventData last;

private:
    void Note(const char* event, const PointerEventData& data) {
        log_.push_back(gameObject().name() + ":" + event);
        last = data;
    }

    std::vector<std::string>& log_;
};

// A test world with a 1920 x 1080 overlay canvas at scale 1: canvas units are screen pixels and
// the canvas's origin is the screen centre (960, 540).
struct UiScene {
    testing::TestWorld world;
    InputSystem& input = world.engine().Module<InputSystem>();
    GameObject& canvasObject = world.Create("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    std::vector<std::string> log;

    // An image of the given size whose centre sits at the given offset from its parent's centre.
    Image& AddImage(const std::string& name, Vector2 centre, Vector2 size = {100, 100},
                    GameObject* parent = nullptr) {
        GameObject& object = world.Create(name, parent ? parent : &canvasObject);
        RectTransform& rect = RectTransform::Of(object);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(centre);
        return object.AddComponent<Image>();
    }
    Recorder& AddRecorder(const std::string& name, Vector2 centre, Vector2 size = {100, 100},
                          GameObject* parent = nullptr) {
        return AddImage(name, centre, size, parent).gameObject().AddComponent<Recorder>(log);
    }

    // One frame with the event queued; screen points.
    void Down(Vector2 at, int finger = 0) { Send(InputEvent::TouchDown(finger, at)); }
    void Move(Vector2 to, int finger = 0) { Send(InputEvent::TouchMove(finger, to)); }
    void Up(Vector2 at, int finger = 0) { Send(InputEvent::TouchUp(finger, at)); }
    void Tap(Vector2 at, int finger = 0) {
        Down(at, finger);
        Up(at, finger);
    }
    void Send(const InputEvent& event) {
        input.Queue(event);
        world.Frame();
    }
};

// Screen point of a canvas-space point on the scale-1 overlay canvas of UiScene.
inline Vector2 ScreenPoint(Vector2 canvasPoint) {
    return canvasPoint + Vector2(960, 540);
}

}  // namespace engine::uitest
