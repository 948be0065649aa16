#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/MathTypes.h"

namespace engine {

// One change of the input devices, as a platform layer or a script reports it.
struct InputEvent {
    enum class Kind {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        KeyDown,
        KeyUp,
        MouseDown,
        MouseUp,
        MouseMove,
    };

    Kind kind = Kind::TouchDown;
    int id = 0;  // the finger id, or the mouse button (0 left, 1 right, 2 middle)
    KeyCode key = KeyCode::None;
    Vector2 position{0.0f};

    static InputEvent TouchDown(int finger, Vector2 at) {
        return {Kind::TouchDown, finger, {}, at};
    }
    static InputEvent TouchMove(int finger, Vector2 to) {
        return {Kind::TouchMove, finger, {}, to};
    }
    static InputEvent TouchUp(int finger, Vector2 at) { return {Kind::TouchUp, finger, {}, at}; }
    static InputEvent TouchCancel(int finger, Vector2 at) {
        return {Kind::TouchCancel, finger, {}, at};
    }
    static InputEvent KeyDown(KeyCode key) { return {Kind::KeyDown, 0, key, {}}; }
    static InputEvent KeyUp(KeyCode key) { return {Kind::KeyUp, 0, key, {}}; }
    static InputEvent MouseDown(int button) { return {Kind::MouseDown, button, {}, {}}; }
    static InputEvent MouseUp(int button) { return {Kind::MouseUp, button, {}, {}}; }
    static InputEvent MouseMove(Vector2 to) { return {Kind::MouseMove, 0, {}, to}; }
};

}  // namespace engine
