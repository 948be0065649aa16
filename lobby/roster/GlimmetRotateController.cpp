/*
 * Turns a lobby model with horizontal finger drags. A press picks the model by raycast, each
 * finger update rotates it, and the release schedules its return to rest. The three handlers share
 * the grabbed model and run only between ListenInput and UnlistenInput.
 */
#include "lobby/roster/GlimmetRotateController.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/input/Finger.h"
#include "engine/input/GestureSystem.h"
#include "engine/math/Quaternions.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "lobby/roster/BaseSceneGlimmet.h"

namespace Glimmets {

void GlimmetRotateController::ListenInput() {
    auto& gestures = engine::GestureSystem::current();
    gestures.onFingerDown.Add(*this, [this](const engine::Finger& f) { OnFingerDown(f); });
    gestures.onFingerUpdate.Add(*this, [this](const engine::Finger& f) { OnFingerUpdate(f); });
    gestures.onFingerUp.Add(*this, [this](const engine::Finger& f) { OnFingerUp(f); });
}

void GlimmetRotateController::UnlistenInput() {
    // OnDestroy comes through here too, so a missing engine or gesture system simply ends the
    // call.
    if (!engine::Engine::HasCurrent())
        return;
    auto* gestures = engine::Engine::Current().FindModule<engine::GestureSystem>();
    if (!gestures)
        return;
    gestures->onFingerDown.Remove(*this);
    gestures->onFingerUpdate.Remove(*this);
    gestures->onFingerUp.Remove(*this);
}

bool GlimmetRotateController::IsListening() const {
    auto* gestures = engine::Engine::Current().FindModule<engine::GestureSystem>();
    return gestures && gestures->onFingerDown.Contains(*this);
}

void GlimmetRotateController::Activate() {
    // Removing first keeps a repeated Activate from leaving the handlers registered twice.
    UnlistenInput();
    ListenInput();
}

void GlimmetRotateController::Deactivate() {
    UnlistenInput();
}

void GlimmetRotateController::OnFingerDown(const engine::Finger& finger) {
    // The release does not clear the grab, so it is dropped here; a press that hits no model then
    // leaves nothing to rotate.
    _glimmetToRotate = nullptr;
    auto ray = finger.GetRay(engine::Camera::main());
    if (!ray)
        return;
    auto hit = engine::Physics::Raycast(*ray, engine::Physics::Infinity, _layerMask);
    if (!hit || !hit->collider)
        return;
    auto* model = hit->collider->GetComponentInParent<BaseSceneGlimmet>();
    if (!model)
        return;
    _glimmetToRotate = model;
    // A reset still pending from an earlier release would otherwise work against the new drag.
    model->CancelRotationReset();
}

void GlimmetRotateController::OnFingerUpdate(const engine::Finger& finger) {
    if (!_glimmetToRotate)
        return;
    // The minus sign turns the model against the sign of the drag: speed 20, a delta of 10 and a
    // frame of 0.02 s give -4 degrees about the y axis.
    float degrees = -(_rotationSpeed * finger.screenDelta().x * engine::Time::deltaTime());
    _glimmetToRotate->transform().Rotate(engine::Quat::AngleAxis(degrees, {0.0f, 1.0f, 0.0f}));
}

void GlimmetRotateController::OnFingerUp(const engine::Finger& /*finger*/) {
    if (_glimmetToRotate)
        _glimmetToRotate->ResetRotationAfterInterval(_rotationResetInterval);
}

}  // namespace Glimmets
