#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/camera/CameraState.h"
#include "engine/camera/LensSettings.h"

namespace engine {

// A camera placement the brain can make live: the enabled one of highest priority wins, and of
// equal priorities the one enabled last. It sits at its own transform, or at the follow
// target plus the follow offset (world axes); it looks along its transform's forward, or at
// the look-at target. A NoisePerlin beside it shakes the result.
class VirtualCamera : public Component {
public:
    int priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }

    Transform* follow() const { return follow_.Get(); }
    void SetFollow(Transform* target) { follow_ = target; }
    Transform* lookAt() const { return lookAt_.Get(); }
    void SetLookAt(Transform* target) { lookAt_ = target; }
    const Vector3& followOffset() const { return followOffset_; }
    void SetFollowOffset(const Vector3& offset) { followOffset_ = offset; }

    const LensSettings& lens() const { return lens_; }
    LensSettings& lens() { return lens_; }

    // Where this camera puts the view now; advances its noise by deltaTime.
    CameraState Evaluate(float deltaTime);

protected:
    void OnEnableInternal() override;
    void OnDisableInternal() override;

private:
    int priority_ = 10;
    Ref<Transform> follow_;
    Ref<Transform> lookAt_;
    Vector3 followOffset_{0.0f, 0.0f, -10.0f};
    LensSettings lens_;
};

}  // namespace engine
