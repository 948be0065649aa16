/*
 * Scales the mouse axes by RotationSpeed and the frame time and applies them as two turns in a
 * row.
 */
#include "devtools/behaviours/RotateObject.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"

namespace Glimmets::PvP::Test {

void RotateObject::Update() {
    if (!engine::Input::GetMouseButton(0))
        return;
    const float step = RotationSpeed * engine::Time::deltaTime();
    const auto turn = [](float degrees, const engine::Vector3& axis) {
        return glm::angleAxis(glm::radians(degrees), axis);
    };
    // Rotations do not commute: the second turn acts on what the first has left, so swapping them
    // changes the result.
    transform().Rotate(turn(engine::Input::GetAxis("Mouse X") * step, {1, 0, 0}), true);
    transform().Rotate(turn(engine::Input::GetAxis("Mouse Y") * step, {0, 1, 0}), true);
}

}  // namespace Glimmets::PvP::Test
