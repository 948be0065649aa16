#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/camera/NoisePerlin.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/tween/Tween.h"

namespace Glimmets::PvP {

// Shakes the virtual camera it sits on through the camera's Perlin noise: a level's shake from
// its shake data, or one with the given duration and gains. A new shake replaces the running one,
// so the last one started decides when the camera calms down. Main thread only; the pending
// reset dies with the component.
class CameraShaker : public engine::Behaviour {
public:
    enum class CameraShakeType { none = 0, light = 1, medium = 2, strong = 3 };

    // One level's shake (editor data).
    struct ShakeData {
        float Amplitude = 0;
        float Frequency = 0;
        float Duration = 0;
    };

    // Editor: the virtual camera, found beside the shaker when not set.
    engine::Ref<engine::VirtualCamera> VirtualCam;
    // The shake data, indexed by CameraShakeType; none's entry is not used.
    std::array<ShakeData, 4> Shakes{};
    float _defaultDuration = 0.5f;
    float _defaultAmplitude = 1;
    float _defaultFrequency = 1;

    // Takes the noise component beside the virtual camera.
    void Awake() override;
    void OnDestroy() override;

    // none does nothing.
    void Shake(CameraShakeType type);
    void ShakeLight() { Shake(CameraShakeType::light); }
    void ShakeMedium() { Shake(CameraShakeType::medium); }
    void ShakeStrong() { Shake(CameraShakeType::strong); }
    // With the default gains.
    void Shake(float duration);
    // For the default duration.
    void Shake(float amplitude, float frequency);
    void Shake(float duration, float amplitude, float frequency);
    // Calms the camera now.
    void ResetShake();

    // The level of the running shake; none when still or after a parameter shake.
    CameraShakeType Current() const { return current_; }

private:
    void Run(CameraShakeType level, float duration, float amplitude, float frequency);
    void SetNoise(float amplitude, float frequency);
    engine::NoisePerlin* Noise();

    engine::Ref<engine::NoisePerlin> noise_;
    engine::Tween shakeEnd_;
    CameraShakeType current_ = CameraShakeType::none;
};

using CameraShakeType = CameraShaker::CameraShakeType;

}  // namespace Glimmets::PvP
