/*
 * Builds a camera state in dependent steps: the position first, then the rotation, which may aim
 * from that position, then the noise on top of both.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/NoisePerlin.h"
#include "engine/math/Quaternions.h"

namespace engine {

CameraState VirtualCamera::Evaluate(float deltaTime) {
    CameraState state;
    Transform* followed = follow_.Get();
    state.position = followed ? followed->position() + followOffset_ : transform().position();
    Transform* target = lookAt_.Get();
    state.rotation =
        target ? Quat::LookRotation(target->position() - state.position) : transform().rotation();
    state.lens = lens_;

    NoisePerlin* noise = GetComponent<NoisePerlin>();
    if (noise && noise->isActiveAndEnabled()) {
        noise->Advance(deltaTime);
        // The offset is turned by the rotation before that gets its own shake, so it runs along
        // the unshaken camera axes.
        state.position += state.rotation * noise->PositionOffset();
        // Multiplying on the right applies the shake in the camera's own axes.
        state.rotation = state.rotation * Quat::Euler(noise->RotationOffset());
    }
    return state;
}

void VirtualCamera::OnEnableInternal() {
    Engine::Current().Module<CameraSystem>().Add(*this);
}

void VirtualCamera::OnDisableInternal() {
    if (CameraSystem* system = CameraSystem::Find())
        system->Remove(*this);
}

}  // namespace engine
