#pragma once

#include "engine/Behaviour.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace Glimmets::PvP::Test {

// A movement and shooting test: W/A/S/D move the object relative to the main camera, the fire
// button shoots a bullet that flies 20 units ahead. Its tweens die with the bullets.
class TestController : public engine::Behaviour {
public:
    static constexpr float kBulletReach = 20;
    static constexpr float kBulletSpeed = 40;

    float RotationDamping = 10;
    float Speed = 5;
    engine::Ref<engine::Button> FireButton;
    engine::Prefab Bullet;
    engine::Ref<engine::Transform> bulletExitPoint;
    engine::Ref<engine::Transform> _mainCameraTransform;

    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void SetDestination(const engine::Vector2& increaseVec);
    void Fire();
};

}  // namespace Glimmets::PvP::Test
