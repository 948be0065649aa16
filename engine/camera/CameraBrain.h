#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraState.h"

namespace engine {

class VirtualCamera;

// Drives the camera beside it from the virtual cameras. Every frame, after LateUpdate, it makes
// the enabled virtual camera of highest priority live (of equals, the one enabled last) and
// puts its pose and lens on the camera. When the live camera changes it blends from where the
// output stood to the new camera over the default blend; the first live camera, and any change
// with a cut blend, applies at once. Blends run on scaled time. With no virtual camera enabled it
// leaves the camera alone.
class CameraBrain : public Component {
public:
    const CameraBlend& defaultBlend() const { return defaultBlend_; }
    void SetDefaultBlend(const CameraBlend& blend) { defaultBlend_ = blend; }

    VirtualCamera* activeVirtualCamera() const { return active_.Get(); }
    bool IsBlending() const { return blend_.has_value(); }
    const CameraState& outputState() const { return output_; }

    // One frame of the brain; the camera system calls it at the end of every frame.
    void UpdateOutput(float deltaTime);

protected:
    void OnEnableInternal() override;
    void OnDisableInternal() override;

private:
    struct Blend {
        CameraState from;
        CameraBlend definition;
        float elapsed = 0.0f;
    };

    void Select(VirtualCamera& live);
    void Apply() const;

    CameraBlend defaultBlend_;
    Ref<VirtualCamera> active_;
    bool hasOutput_ = false;
    std::optional<Blend> blend_;
    CameraState output_;
};

}  // namespace engine
