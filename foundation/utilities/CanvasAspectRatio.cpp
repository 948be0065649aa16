/*
 * Two per-frame behaviours: one chooses the canvas scaler's match side, the other turns its object
 * with the main camera.
 */
#include "foundation/utilities/CanvasAspectRatio.h"

#include "engine/Transform.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"

namespace Glimmets {

void CanvasAspectRatio::Start() {
    scaler_ = GetComponent<engine::CanvasScaler>();
    Update();
}

void CanvasAspectRatio::Update() {
    if (!scaler_)
        return;
    float screenAspect =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // A 2400 by 1080 screen has aspect 2.22, above 1.78, so it gets 0, the width.
    scaler_->SetMatchWidthOrHeight(targetAspect < screenAspect ? 0.0f : 1.0f);
}

void RotationFixer::LateUpdate() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || _fixType != FixType::LookAtCamera)
        return;
    engine::Transform& cameraTransform = camera->transform();
    // LookAt takes a point, hence the object's own position plus the camera's forward.
    transform().LookAt(transform().position() + cameraTransform.forward(), cameraTransform.up());
}

}  // namespace Glimmets
