#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {

// One pointer's press as the event system routes it, from press to release.
struct PointerEventData {
    int pointerId = 0;  // the finger id; -1 for the left mouse button
    Vector2 position{0.0f};
    Vector2 delta{0.0f};  // movement since the previous event
    Vector2 pressPosition{0.0f};
    // The object that took the press; it receives the release, and the click when the pointer
    // is released over it.
    Ref<GameObject> pointerPress;
    // The object that receives the drags, wherever the pointer goes.
    Ref<GameObject> pointerDrag;
    // The topmost raycast target under the pointer at the press, and now.
    Ref<GameObject> pointerPressRaycast;
    Ref<GameObject> pointerCurrentRaycast;
    bool dragging = false;

    // True when the press began on the widget or on an object below it.
    bool StartedOn(const GameObject& widget) const;
};

}  // namespace engine
