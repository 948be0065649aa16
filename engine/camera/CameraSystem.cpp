/*
 * Holds three lists of plain pointers, which components join when enabled and leave when disabled,
 * and updates the listed brains from a frame hook. During that pass each brain calls back into
 * HighestPriority to find its live camera. List order is the order of enabling, and both lookups
 * settle ties by it.
 */
#include "engine/camera/CameraSystem.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"

namespace engine {
namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    // A repeated add keeps the first position and stops a brain from being updated twice per
    // frame.
    if (std::find(list.begin(), list.end(), &item) == list.end())
        list.push_back(&item);
}

}  // namespace

CameraSystem::CameraSystem(Engine& engine) {
    engine.AddSlotHook(FrameSlot::Cameras, [this] { UpdateBrains(); });
}

CameraSystem* CameraSystem::Find() {
    // With no current engine this gives null, so callers must check the result.
    return Engine::HasCurrent() ? Engine::Current().FindModule<CameraSystem>() : nullptr;
}

void CameraSystem::Add(Camera& camera) {
    AddOnce(cameras_, camera);
}

void CameraSystem::Remove(Camera& camera) {
    std::erase(cameras_, &camera);
}

Camera* CameraSystem::Main() const {
    for (Camera* camera : cameras_)
        if (camera->gameObject().CompareTag("MainCamera"))
            return camera;
    return nullptr;
}

void CameraSystem::Add(VirtualCamera& camera) {
    AddOnce(virtualCameras_, camera);
}

void CameraSystem::Remove(VirtualCamera& camera) {
    std::erase(virtualCameras_, &camera);
}

VirtualCamera* CameraSystem::HighestPriority() const {
    VirtualCamera* best = nullptr;
    // The >= lets a later camera replace an equal one: priorities 10, 20, 20 yield the third.
    for (VirtualCamera* camera : virtualCameras_)
        if (!best || camera->priority() >= best->priority())
            best = camera;
    return best;
}

void CameraSystem::Add(CameraBrain& brain) {
    AddOnce(brains_, brain);
}

void CameraSystem::Remove(CameraBrain& brain) {
    std::erase(brains_, &brain);
}

void CameraSystem::UpdateBrains() {
    for (CameraBrain* brain : brains_)
        brain->UpdateOutput(Time::deltaTime());
}

}  // namespace engine
