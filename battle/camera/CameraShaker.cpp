/*
 * Each way of starting a shake ends in Run, which sets the noise gains and schedules one delayed
 * call that sets them back to zero. shakeEnd_ holds that call and is killed before the next is
 * made; otherwise an earlier shake's end would cut a later one short.
 */
#include "battle/camera/CameraShaker.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Glimmets::PvP {

void CameraShaker::Awake() {
    Noise();
}

engine::NoisePerlin* CameraShaker::Noise() {
    // Looked up on demand, so a shake that comes before Awake still finds the component, and a
    // failed lookup is tried again on the next call.
    if (!noise_) {
        engine::GameObject& host = VirtualCam ? VirtualCam->gameObject() : gameObject();
        noise_ = host.GetComponent<engine::NoisePerlin>();
    }
    return noise_.Get();
}

void CameraShaker::Shake(CameraShakeType type) {
    // Rejects none and also values outside the enum, which keeps the index below within the four
    // entries.
    if (type != CameraShakeType::light && type != CameraShakeType::medium &&
        type != CameraShakeType::strong)
        return;
    const ShakeData& data = Shakes[static_cast<int>(type)];
    Run(type, data.Duration, data.Amplitude, data.Frequency);
}

void CameraShaker::Shake(float duration) {
    Run(CameraShakeType::none, duration, _defaultAmplitude, _defaultFrequency);
}

void CameraShaker::Shake(float amplitude, float frequency) {
    Run(CameraShakeType::none, _defaultDuration, amplitude, frequency);
}

void CameraShaker::Shake(float duration, float amplitude, float frequency) {
    Run(CameraShakeType::none, duration, amplitude, frequency);
}

void CameraShaker::Run(CameraShakeType level, float duration, float amplitude, float frequency) {
    shakeEnd_.Kill();
    current_ = level;
    SetNoise(amplitude, frequency);
    shakeEnd_ = engine::Tweens::DelayedCall(*this, duration, [this] { ResetShake(); });
}

void CameraShaker::ResetShake() {
    shakeEnd_.Kill();
    current_ = CameraShakeType::none;
    SetNoise(0, 0);
}

void CameraShaker::OnDestroy() {
    shakeEnd_.Kill();
}

void CameraShaker::SetNoise(float amplitude, float frequency) {
    if (auto* noise = Noise()) {
        noise->AmplitudeGain = amplitude;
        noise->FrequencyGain = frequency;
    }
}

}  // namespace Glimmets::PvP
