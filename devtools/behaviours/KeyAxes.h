#pragma once

#include "engine/math/MathTypes.h"

namespace engine {
class Transform;
}

namespace Glimmets::PvP::Test {

// The W/A/S/D keys held this frame as x (right) and y (forward), each -1, 0 or 1: W wins over S,
// and over the other of the pair whichever side rightWins names.
engine::Vector2 HeldKeyAxes(bool rightWins);

// A camera axis with its y dropped, normalised; zero when it is (nearly) vertical.
engine::Vector3 Flattened(const engine::Vector3& axis);

// The flat move direction for key axes seen from a camera.
engine::Vector3 CameraRelative(const engine::Transform& camera, const engine::Vector2& axes);

// Turns a transform towards a direction by the interpolation factor t (clamped to 0..1).
void TurnTowards(engine::Transform& transform, const engine::Vector3& direction, float t);

}  // namespace Glimmets::PvP::Test
