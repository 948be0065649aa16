/*
 * Runs a turret from a countdown or from the mouse, with both ways ending in Shoot. ShootTime
 * matters in auto mode alone: it falls by the frame time, and each automatic shot draws a new
 * interval.
 */
#include "devtools/behaviours/ParticleShooter.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAnimation.h"

namespace Glimmets::PvP::Test {

void ParticleShooter::Start() {
    ShootTime = engine::Random::Range(kMinInterval, kMaxInterval);
}

void ParticleShooter::Update() {
    if (AutoTurret) {
        ShootTime -= engine::Time::deltaTime();
        // The shot comes once less than kShootAt is left, so a drawn interval of 1.5 fires after
        // about 1.4 seconds.
        if (ShootTime < kShootAt) {
            // The head turns before the shot because Shoot reads the position and rotation of
            // ShootPoint at that moment.
            SetYaw(static_cast<float>(engine::Random::Range(-kMaxYaw, kMaxYaw + 1)));
            Shoot();
            ShootTime = engine::Random::Range(kMinInterval, kMaxInterval);
        }
    }
    if (engine::Input::GetMouseButtonDown(0))
        Shoot();
    if (!AutoTurret)
        AimAtMouse();
}

void ParticleShooter::SetYaw(float degrees) {
    if (TurretHead)
        TurretHead->SetEulerAngles({0, degrees, 0});
}

void ParticleShooter::AimAtMouse() {
    auto* camera = engine::Camera::main();
    if (!camera || !TurretHead)
        return;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const engine::Vector3 turret = camera->WorldToScreenPoint(TurretHead->position());
    // The angle is that of the screen offset from turret to cursor: an offset of (100, 0) gives 0
    // degrees and (0, 100) gives 90.
    SetYaw(glm::degrees(std::atan2(mouse.y - turret.y, mouse.x - turret.x)));
}

void ParticleShooter::Shoot() {
    if (ShootTween)
        ShootTween->Restart();
    // Tween, projectile and particle effect are independent, so a missing one does not stop the
    // others.
    if (ShootProjectile && ProjectileParticle.build && ShootPoint)
        engine::Instantiate(ProjectileParticle, ShootPoint->position(), ShootPoint->rotation());
    if (ShootParticle)
        ShootParticle->Play();
}

}  // namespace Glimmets::PvP::Test
