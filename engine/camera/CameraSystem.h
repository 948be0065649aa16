#pragma once

#include <vector>

#include "engine/Engine.h"

namespace engine {

class Camera;
class CameraBrain;
class VirtualCamera;

// Keeps the enabled cameras, virtual cameras and brains of an engine, each in the order they
// were enabled, and updates the brains once per frame in the cameras slot (after LateUpdate).
class CameraSystem : public EngineModule {
public:
    explicit CameraSystem(Engine& engine);

    // The system of the current engine; null until the first camera of any kind is enabled.
    static CameraSystem* Find();

    void Add(Camera& camera);
    void Remove(Camera& camera);
    const std::vector<Camera*>& cameras() const { return cameras_; }
    // The first enabled camera tagged "MainCamera".
    Camera* Main() const;

    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    // The enabled virtual camera of highest priority; of equals, the one enabled last.
    VirtualCamera* HighestPriority() const;

    void Add(CameraBrain& brain);
    void Remove(CameraBrain& brain);

private:
    void UpdateBrains();

    std::vector<Camera*> cameras_;
    std::vector<VirtualCamera*> virtualCameras_;
    std::vector<CameraBrain*> brains_;
};

}  // namespace engine
