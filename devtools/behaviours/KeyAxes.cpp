/*
 * Turns held keys into a flat direction as seen from a camera and eases a transform round to face
 * it. CameraRelative uses Flattened so that a tilted camera neither lifts nor slows the move.
 */
#include "devtools/behaviours/KeyAxes.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternions.h"

namespace Glimmets::PvP::Test {
namespace {

constexpr float kEpsilon = 0.00001f;

// The first key is tested before the second, so holding both gives firstValue and not a sum of
// zero.
float Axis(engine::KeyCode first, float firstValue, engine::KeyCode second, float secondValue) {
    if (engine::Input::GetKey(first))
        return firstValue;
    return engine::Input::GetKey(second) ? secondValue : 0.0f;
}

}  // namespace

engine::Vector2 HeldKeyAxes(bool rightWins) {
    using engine::KeyCode;
    const float y = Axis(KeyCode::W, 1, KeyCode::S, -1);
    const float x =
        rightWins ? Axis(KeyCode::D, 1, KeyCode::A, -1) : Axis(KeyCode::A, -1, KeyCode::D, 1);
    return {x, y};
}

engine::Vector3 Flattened(const engine::Vector3& axis) {
    const engine::Vector3 flat(axis.x, 0, axis.z);
    // Dividing by a length near zero would give unusable values, so a vertical axis adds nothing
    // to the move.
    const float length = glm::length(flat);
    return length > kEpsilon ? flat / length : engine::Vector3(0.0f);
}

engine::Vector3 CameraRelative(const engine::Transform& camera, const engine::Vector2& axes) {
    return Flattened(camera.forward()) * axes.y + Flattened(camera.right()) * axes.x;
}

void TurnTowards(engine::Transform& transform, const engine::Vector3& direction, float t) {
    // A zero direction has no heading to look along, so the rotation is kept.
    if (glm::length(direction) <= kEpsilon)
        return;
    const auto target = engine::Quat::LookRotation(direction);
    transform.SetRotation(
        engine::Quat::Slerp(transform.rotation(), target, std::clamp(t, 0.0f, 1.0f)));
}

}  // namespace Glimmets::PvP::Test
