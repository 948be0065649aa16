#pragma once

#include "engine/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace Glimmets::PvP::UI {

// One icon of the physics flow preview: launched with a start force, pulled toward its target by
// a force that grows as it nears, moved once per physics step; it hides itself within
// _minDivider of the target. Main thread.
class UIFlowParticlePhysics : public engine::Behaviour {
public:
    // Distance to the target under which the icon hides.
    float _minDivider = 0.0f;

    void Init(const engine::Vector2& startPosition, const engine::Vector2& targetPosition,
              const engine::Vector2& startForce, float baseGravityForce);

    const engine::Vector2& Velocity() const { return _velocity; }
    const engine::Vector2& Position() const { return _position; }
    const engine::Vector2& Acceleration() const { return _acceleration; }

    // The pull toward the target: none once the icon is on it.
    void SetAcceleration();
    void SetSpeed();
    // Moves by the velocity over the step's time (scaled by _positionChangeMultiplier, at most
    // the whole velocity).
    void Move();
    float GetGravitationalForce(float distance) const;

    void FixedUpdate() override;

private:
    void Place();

    engine::Vector2 _velocity{0.0f, 0.0f};
    engine::Vector2 _position{0.0f, 0.0f};
    engine::Vector2 _acceleration{0.0f, 0.0f};
    engine::Vector2 _targetPos{0.0f, 0.0f};
    float _baseGravityForce = 0.0f;
    float _positionChangeMultiplier = 1000.0f;
    bool _physicsActive = false;
};

}  // namespace Glimmets::PvP::UI
