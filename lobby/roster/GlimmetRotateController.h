#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
struct Finger;
}

namespace Glimmets {

class BaseSceneGlimmet;

// Drag-to-rotate of the lobby model under the finger, registered while the main menu or the
// details are open; a released model turns back to rest after an interval.
class GlimmetRotateController : public engine::Behaviour {
public:
    int _layerMask = -1;
    float _rotationResetInterval = 2.0f;
    float _rotationSpeed = 20.0f;

    void ListenInput();
    void UnlistenInput();
    void Activate();
    void Deactivate();

    bool IsListening() const;
    BaseSceneGlimmet* GrabbedGlimmet() const { return _glimmetToRotate.Get(); }

    void OnDestroy() override { UnlistenInput(); }

private:
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerUpdate(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);

    engine::Ref<BaseSceneGlimmet> _glimmetToRotate;
};

}  // namespace Glimmets
