/*
 * Keeps one virtual camera enabled at a time and shakes the follow camera through the amplitude
 * and frequency gains of its noise component. Awake looks that component up once; while it is
 * null, every gain change is skipped. A smooth shake runs as a tween sequence, a plain one sets
 * the gains and clears them with a delayed call.
 */
#include "devtools/prototype/MapCameraController.h"

#include "engine/GameObject.h"
#include "engine/camera/NoisePerlin.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/tween/Tweens.h"

namespace Glimmets {

void MapCameraController::Awake() {
    if (_playerFollowCam)
        _playerFollowCamPerlin = _playerFollowCam->gameObject().GetComponent<engine::NoisePerlin>();
}

void MapCameraController::SwitchCamera(MapCameraType cameraType) {
    switch (cameraType) {
        case MapCameraType::GlimmetDetected:
            SetNewCamera(_glimmyDetectedCam.Get());
            break;
        case MapCameraType::PlayerCloseUp:
            SetNewCamera(_playerCloseUpCam.Get());
            break;
        // PlayerFollow and values outside the enum end up here.
        default:
            SetNewCamera(_playerFollowCam.Get());
            break;
    }
}

void MapCameraController::SetNewCamera(engine::VirtualCamera* camera) {
    // Disabling comes before enabling, so that asking for the camera already in use leaves it on.
    // A null camera leaves none enabled.
    if (_currentCam)
        _currentCam->SetEnabled(false);
    _currentCam = camera;
    if (camera)
        camera->SetEnabled(true);
}

void MapCameraController::SetCameraTarget(engine::Transform& target) {
    if (_playerFollowCam)
        _playerFollowCam->SetFollow(&target);
}

void MapCameraController::SetGains(float amplitude, float frequency) {
    if (!_playerFollowCamPerlin)
        return;
    _playerFollowCamPerlin->AmplitudeGain = amplitude;
    _playerFollowCamPerlin->FrequencyGain = frequency;
}

engine::Tween MapCameraController::GainTo(float engine::NoisePerlin::*gain, float end,
                                          float duration) {
    // The lambdas hold their own reference and test it at each read and write, as the tween runs
    // after this method has returned.
    engine::Ref<engine::NoisePerlin> noise = _playerFollowCamPerlin;
    return engine::Tweens::To<float>(
        *this, [noise, gain] { return noise ? noise.Get()->*gain : 0.0f; },
        [noise, gain](float value) {
            if (noise)
                noise.Get()->*gain = value;
        },
        end, duration);
}

void MapCameraController::ShakeCamera(float amplitudeGain, float frequencyGain, float time,
                                      bool smooth) {
    // Both are stopped because the last shake may have been of either kind; a leftover delayed
    // call would zero the gains in the middle of the new shake.
    _cameraShakeSeq.Kill();
    _cameraShakeTween.Kill();
    if (smooth) {
        using engine::NoisePerlin;
        // With a time of 0.6, both gains peak at 0.3 and are back at zero at 0.6.
        const float half = time / 2;
        _cameraShakeSeq = engine::Tweens::Sequence(*this)
                              .Append(GainTo(&NoisePerlin::AmplitudeGain, amplitudeGain, half))
                              .Join(GainTo(&NoisePerlin::FrequencyGain, frequencyGain, half))
                              .Append(GainTo(&NoisePerlin::AmplitudeGain, 0, half))
                              .Join(GainTo(&NoisePerlin::FrequencyGain, 0, half));
        return;
    }
    SetGains(amplitudeGain, frequencyGain);
    _cameraShakeTween = engine::Tweens::DelayedCall(*this, time, [this] { SetGains(0, 0); });
}

}  // namespace Glimmets
