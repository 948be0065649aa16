#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// True for the phases in which a finger has left the screen.
inline bool HasEnded(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

// One finger on the screen during a frame; positions in screen pixels from the bottom left.
// The mouse's left button takes part in pointer routing as finger -1.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0.0f};
    Vector2 deltaPosition{0.0f};  // movement since the previous frame
};

}  // namespace engine
