#pragma once

#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/MathTypes.h"

namespace engine {

// The input state of the current engine this frame (see InputSystem).
class Input {
public:
    static int touchCount();
    // The touch at an index; an index out of range gives a cancelled touch and an error line.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Pixels from the bottom left, z 0.
    static Vector3 mousePosition();
    static float GetAxis(std::string_view name);
};

}  // namespace engine
