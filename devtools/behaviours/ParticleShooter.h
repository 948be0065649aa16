#pragma once

#include "engine/Behaviour.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"

namespace engine {
class ParticleSystem;
class Transform;
class TweenAnimation;
}  // namespace engine

namespace Glimmets::PvP::Test {

// A turret that fires effects: in auto mode it turns to a random yaw and shoots every 1 to 2 s,
// otherwise it aims at the mouse; the primary mouse button shoots in both modes.
class ParticleShooter : public engine::Behaviour {
public:
    static constexpr float kMinInterval = 1;
    static constexpr float kMaxInterval = 2;
    static constexpr float kShootAt = 0.1f;
    static constexpr int kMaxYaw = 120;

    engine::Ref<engine::Transform> TurretHead;
    engine::Ref<engine::Transform> ShootPoint;
    engine::Ref<engine::TweenAnimation> ShootTween;
    engine::Prefab ProjectileParticle;
    engine::Ref<engine::ParticleSystem> ShootParticle;
    bool AutoTurret = false;
    bool ShootProjectile = false;
    float ShootTime = 0;

    void Start() override;
    void Update() override;
    void Shoot();

private:
    void SetYaw(float degrees);
    void AimAtMouse();
};

}  // namespace Glimmets::PvP::Test
