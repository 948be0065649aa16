/*
 * Each frame this picks the virtual camera of highest priority, evaluates it, mixes the result
 * with a stored start state while a blend runs, and writes the pose and lens to the Camera beside
 * it. The last output is kept between frames, so a new blend starts from what was last put out,
 * even midway through another blend.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"

namespace engine {
namespace {
// A blend this close to its end has ended (frame times add up with rounding errors).
constexpr float kBlendEndTolerance = 1e-4f;
}  // namespace

void CameraBrain::UpdateOutput(float deltaTime) {
    CameraSystem* system = CameraSystem::Find();
    VirtualCamera* live = system ? system->HighestPriority() : nullptr;
    if (!live) {
        active_ = nullptr;
        // Forgetting the output makes the next live camera apply at once instead of blending from
        // a stale pose.
        hasOutput_ = false;
        blend_.reset();
        return;
    }
    if (live == active_.Get()) {
        if (blend_)
            blend_->elapsed += deltaTime;
    } else {
        // A blend started here does not get this frame's deltaTime, so it begins at elapsed 0.
        Select(*live);
    }

    CameraState target = live->Evaluate(deltaTime);
    if (blend_ && blend_->elapsed >= blend_->definition.time - kBlendEndTolerance)
        blend_.reset();
    output_ =
        blend_ ? CameraState::Lerp(blend_->from, target, blend_->definition.Weight(blend_->elapsed))
               : target;
    hasOutput_ = true;
    Apply();
}

void CameraBrain::Select(VirtualCamera& live) {
    active_ = &live;
    if (hasOutput_ && !defaultBlend_.IsCut())
        blend_ = Blend{output_, defaultBlend_, 0.0f};
    else
        blend_.reset();
}

void CameraBrain::Apply() const {
    Camera* camera = GetComponent<Camera>();
    if (!camera)
        return;
    camera->transform().SetPositionAndRotation(output_.position, output_.rotation);
    camera->SetLens(output_.lens);
}

void CameraBrain::OnEnableInternal() {
    Engine::Current().Module<CameraSystem>().Add(*this);
}

void CameraBrain::OnDisableInternal() {
    active_ = nullptr;
    hasOutput_ = false;
    blend_.reset();
    if (CameraSystem* system = CameraSystem::Find())
        system->Remove(*this);
}

}  // namespace engine
