#include "engine/input/Input.h"

#include <string>

#include "engine/Log.h"
#include "engine/input/InputSystem.h"

namespace engine {

int Input::touchCount() {
    return static_cast<int>(touches().size());
}

Touch Input::GetTouch(int index) {
    const auto& all = touches();
    if (index < 0 || index >= static_cast<int>(all.size())) {
        Log::Error("Input.GetTouch: index " + std::to_string(index) + " is out of range (" +
                   std::to_string(all.size()) + " touches)");
        return Touch{-1, TouchPhase::Canceled, Vector2(0.0f), Vector2(0.0f)};
    }
    return all[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    return InputSystem::current().touches();
}

bool Input::GetKey(KeyCode key) {
    return InputSystem::current().GetKey(key);
}

bool Input::GetKeyDown(KeyCode key) {
    return InputSystem::current().GetKeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    return InputSystem::current().GetKeyUp(key);
}

bool Input::GetMouseButton(int button) {
    return InputSystem::current().GetMouseButton(button);
}

bool Input::GetMouseButtonDown(int button) {
    return InputSystem::current().GetMouseButtonDown(button);
}

bool Input::GetMouseButtonUp(int button) {
    return InputSystem::current().GetMouseButtonUp(button);
}

Vector3 Input::mousePosition() {
    return {InputSystem::current().mousePosition(), 0.0f};
}

float Input::GetAxis(std::string_view name) {
    return InputSystem::current().GetAxis(name);
}

}  // namespace engine
