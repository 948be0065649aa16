#include "battle/camera/CameraShaker.h"

#include "engine/camera/NoisePerlin.h"
#include "engine/tween/Tweens.h"

namespace Glimmets::PvP {

void CameraShaker::Shake(CameraShakeType type) {
    if (type == CameraShakeType::none)
        return;
    shakeEnd_.Kill();
    const ShakeData& data = Shakes[static_cast<int>(type)];
    current_ = type;
    SetNoise(data.Amplitude, data.Frequency);
    shakeEnd_ = engine::Tweens::DelayedCall(*this, data.Duration, [this] {
        current_ = CameraShakeType::none;
        SetNoise(0, 0);
    });
}

void CameraShaker::OnDestroy() {
    shakeEnd_.Kill();
}

void CameraShaker::SetNoise(float amplitude, float frequency) {
    if (auto* noise = GetComponent<engine::NoisePerlin>()) {
        noise->AmplitudeGain = amplitude;
        noise->FrequencyGain = frequency;
    }
}

}  // namespace Glimmets::PvP
