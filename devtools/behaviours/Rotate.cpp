/*
 * Turns by speed degrees per second whatever the frame rate: at 20, a full turn takes 18 seconds.
 */
#include "devtools/behaviours/Rotate.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/Time.h"
#include "engine/Transform.h"

namespace Glimmets::PvP::Test {

void Rotate::Update() {
    transform().Rotate(
        glm::angleAxis(glm::radians(speed * engine::Time::deltaTime()), engine::Vector3(0, 1, 0)));
}

}  // namespace Glimmets::PvP::Test
