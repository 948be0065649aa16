/*
 * Held keys become a unit vector that SetDestination turns into a rotation and a step, while the
 * button listener added in Awake calls Fire. The two paths share only the object's transform,
 * which Fire reads for the bullet's course.
 */
#include "devtools/behaviours/TestController.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "devtools/behaviours/KeyAxes.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace Glimmets::PvP::Test {

void TestController::Awake() {
    // The camera is looked up once; if there is no main camera at this point, SetDestination
    // returns early.
    if (auto* camera = engine::Camera::main())
        _mainCameraTransform = &camera->transform();
    if (FireButton)
        FireButton->onClick.AddListener([this] { Fire(); }, this);
}

void TestController::OnDisable() {
    if (FireButton)
        FireButton->onClick.RemoveAllListeners();
}

void TestController::Update() {
    const engine::Vector2 axes = HeldKeyAxes(false);
    if (axes.x == 0 && axes.y == 0)
        return;
    SetDestination(glm::normalize(axes));
}

void TestController::SetDestination(const engine::Vector2& increaseVec) {
    if (!_mainCameraTransform)
        return;
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 move = CameraRelative(*_mainCameraTransform, increaseVec);
    TurnTowards(transform(), move, dt * RotationDamping);
    // The factor is the distance for this frame: 0.02 s at speed 5 gives 0.1 units. The clamp
    // keeps a long frame from moving more than about one unit.
    transform().SetPosition(transform().position() + move * std::clamp(dt * Speed, 0.0f, 1.0f));
}

void TestController::Fire() {
    if (!Bullet.build)
        return;
    const engine::Vector3 forward = transform().forward();
    const engine::Vector3 from = transform().position();
    auto* exit = bulletExitPoint.Get();
    engine::GameObject& bullet = engine::Instantiate(
        Bullet, exit ? exit->position() : from, exit ? exit->rotation() : transform().rotation());
    // The reach is measured from the object and not from the exit point. Being speed-based, the
    // tween reads kBulletSpeed as units per second, so 20 units take half a second.
    engine::Tweens::Move(bullet.transform(), from + forward * kBulletReach, kBulletSpeed)
        .SetSpeedBased();
}

}  // namespace Glimmets::PvP::Test
