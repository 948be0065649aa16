#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/tween/Tween.h"

namespace Glimmets::PvP {

// Shakes the virtual camera it sits on through the camera's Perlin noise, one level at a time.
// Main thread only; the running shake dies with the component.
class CameraShaker : public engine::Behaviour {
public:
    enum class CameraShakeType { none = 0, light = 1, medium = 2, strong = 3 };

    // One level's shake (editor data).
    struct ShakeData {
        float Amplitude = 0;
        float Frequency = 0;
        float Duration = 0;
    };
    // Indexed by CameraShakeType; none's entry is not used.
    std::array<ShakeData, 4> Shakes{};

    // none does nothing; the other levels replace the running shake.
    void Shake(CameraShakeType type);
    // The level of the running shake; none when still.
    CameraShakeType Current() const { return current_; }

    void OnDestroy() override;

private:
    void SetNoise(float amplitude, float frequency);

    engine::Tween shakeEnd_;
    CameraShakeType current_ = CameraShakeType::none;
};

using CameraShakeType = CameraShaker::CameraShakeType;

}  // namespace Glimmets::PvP
