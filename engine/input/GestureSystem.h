#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/ListenerList.h"
#include "engine/input/Finger.h"
#include "engine/input/FingerEvent.h"

namespace engine {

class InputSystem;

// Follows every pointer of the input system as a finger, including fingers over the UI, and
// tells listeners each frame, after the UI has routed the pointers: first the fingers that went
// down, then every finger still down (those that just went down included), then the fingers
// released.
class GestureSystem : public EngineModule {
public:
    explicit GestureSystem(Engine& engine);
    ~GestureSystem() override;

    static GestureSystem& current();

    // The fingers down now, and those released this frame, in the order they went down.
    const std::vector<Finger>& fingers() const { return fingers_; }

    FingerEvent onFingerDown;
    FingerEvent onFingerUpdate;
    FingerEvent onFingerUp;

private:
    void Update();
    Finger* FindFinger(int id);

    Engine& engine_;
    InputSystem& input_;
    ListenerToken inputToken_;
    std::vector<Finger> fingers_;
};

}  // namespace engine
