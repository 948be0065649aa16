/*
 * Steps one icon under a pull toward its target. Init sets the state and turns stepping on; each
 * FixedUpdate then derives the acceleration from the position, adds it to the velocity and moves,
 * in that order, so a step already uses the velocity it has just computed.
 */
#include "lobby/rewards/UIFlowParticlePhysics.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Vectors.h"

namespace Glimmets::PvP::UI {
namespace {

constexpr float kOnTarget = 0.00001f;
constexpr float kDistanceScale = 0.00001f;

}  // namespace

void UIFlowParticlePhysics::Init(const engine::Vector2& startPosition,
                                 const engine::Vector2& targetPosition,
                                 const engine::Vector2& startForce, float baseGravityForce) {
    _position = startPosition;
    _velocity = startForce;
    _targetPos = targetPosition;
    _baseGravityForce = baseGravityForce;
    _physicsActive = true;
    // Placed before it is activated, so the icon does not appear at its previous spot.
    Place();
    gameObject().SetActive(true);
}

void UIFlowParticlePhysics::FixedUpdate() {
    if (!_physicsActive)
        return;
    SetAcceleration();
    SetSpeed();
    Move();
    // The comparison is strict, so with _minDivider at 0 the icon never hides.
    if (engine::Vec::Distance(_position, _targetPos) < _minDivider)
        gameObject().SetActive(false);
}

void UIFlowParticlePhysics::SetAcceleration() {
    const engine::Vector2 toTarget = _targetPos - _position;
    const float distance = engine::Vec::Magnitude(toTarget);
    // On the target the pull has no direction, and its strength would be infinite.
    if (distance <= kOnTarget) {
        _acceleration = {0.0f, 0.0f};
        return;
    }
    _acceleration = toTarget / distance * GetGravitationalForce(distance);
}

void UIFlowParticlePhysics::SetSpeed() {
    _velocity += _acceleration;
}

void UIFlowParticlePhysics::Move() {
    // At a multiplier of 1000, a step of 0.02 seconds gives 20, clamped to 1: the icon moves by
    // its whole velocity.
    const float t = std::clamp(engine::Time::deltaTime() * _positionChangeMultiplier, 0.0f, 1.0f);
    _position += _velocity * t;
    Place();
}

float UIFlowParticlePhysics::GetGravitationalForce(float distance) const {
    // Falls with the square of the distance: 10 times the base force at 100, 2.5 times at 200. The
    // distance must not be 0, which SetAcceleration rules out.
    return _baseGravityForce / (distance * (distance * kDistanceScale));
}

void UIFlowParticlePhysics::Place() {
    transform().SetPosition(engine::Vector3(_position, 0.0f));
}

}  // namespace Glimmets::PvP::UI
