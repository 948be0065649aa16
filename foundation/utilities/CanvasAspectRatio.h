#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/CanvasScaler.h"

namespace Glimmets {

// Keeps its canvas scaled for the screen: matches the width on screens wider than the target
// aspect, the height otherwise.
class CanvasAspectRatio : public engine::Behaviour {
public:
    float targetAspect = 1.7777778f;

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::CanvasScaler> scaler_;
};

// Keeps its object facing the same way as the main camera (a billboard).
class RotationFixer : public engine::Behaviour {
public:
    enum class FixType { LookAtCamera = 0 };
    FixType _fixType = FixType::LookAtCamera;

    void LateUpdate() override;
};

// Orientation is set by the initializing scene; this placeholder has no behaviour.
class DeviceOrientationManager : public engine::Behaviour {};

}  // namespace Glimmets
