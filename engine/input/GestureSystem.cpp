#include "engine/input/GestureSystem.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"

namespace engine {

GestureSystem::GestureSystem(Engine& engine)
    : engine_(engine), input_(engine.Module<InputSystem>()) {
    // The event system updates first, so the UI has routed the pointers when fingers fire.
    engine.Module<EventSystem>();
    inputToken_ = input_.updated.Add([this] { Update(); });
}

GestureSystem::~GestureSystem() {
    input_.updated.Remove(inputToken_);
}

GestureSystem& GestureSystem::current() {
    return Engine::Current().Module<GestureSystem>();
}

Finger* GestureSystem::FindFinger(int id) {
    auto found = std::find_if(fingers_.begin(), fingers_.end(),
                              [id](const Finger& finger) { return finger.id == id; });
    return found == fingers_.end() ? nullptr : &*found;
}

void GestureSystem::Update() {
    std::erase_if(fingers_, [](const Finger& finger) { return finger.up; });
    const EventSystem* events = engine_.FindModule<EventSystem>();
    float deltaTime = engine_.time().unscaledDeltaTime;
    for (const Touch& pointer : input_.pointers()) {
        Finger* finger = FindFinger(pointer.fingerId);
        if (!finger || pointer.phase == TouchPhase::Began) {
            if (finger)
                *finger = Finger{};
            else
                finger = &fingers_.emplace_back();
            finger->id = pointer.fingerId;
            finger->down = true;
            finger->lastScreenPosition = finger->startScreenPosition = pointer.position;
        } else {
            finger->down = false;
            finger->age += deltaTime;
            finger->lastScreenPosition = finger->screenPosition;
        }
        finger->screenPosition = pointer.position;
        finger->up = HasEnded(pointer.phase);
        finger->isOverGui = events && events->IsPointerOverUI(pointer.position);
        if (finger->down)
            finger->startedOverGui = finger->isOverGui;
    }

    std::vector<Finger> frame = fingers_;
    for (const Finger& finger : frame)
        if (finger.down)
            onFingerDown.Fire(finger);
    for (const Finger& finger : frame)
        if (!finger.up)
            onFingerUpdate.Fire(finger);
    for (const Finger& finger : frame)
        if (finger.up)
            onFingerUp.Fire(finger);
}

}  // namespace engine
