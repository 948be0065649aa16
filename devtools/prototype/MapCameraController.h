#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include "engine/camera/NoisePerlin.h"

namespace engine {
class Transform;
class VirtualCamera;
}  // namespace engine

namespace Glimmets {

enum class MapCameraType { PlayerFollow = 0, PlayerCloseUp = 1, GlimmetDetected = 2 };

// The planet map's cameras: one live virtual camera at a time (follow, close-up or creature
// detected) and a noise shake on the follow camera, a new shake stopping the previous one.
// Its tweens die with it.
class MapCameraController : public engine::Behaviour {
public:
    engine::Ref<engine::VirtualCamera> _playerFollowCam;
    engine::Ref<engine::VirtualCamera> _playerCloseUpCam;
    engine::Ref<engine::VirtualCamera> _glimmyDetectedCam;
    engine::Ref<engine::NoisePerlin> _playerFollowCamPerlin;
    engine::Ref<engine::VirtualCamera> _currentCam;
    engine::Tween _cameraShakeTween;
    engine::Sequence _cameraShakeSeq;

    void Awake() override;
    void SwitchCamera(MapCameraType cameraType);
    void SetNewCamera(engine::VirtualCamera* camera);
    void OnGlimmetDetected() { SwitchCamera(MapCameraType::GlimmetDetected); }
    void OnFriendlyGlimmetDetected() { SwitchCamera(MapCameraType::PlayerCloseUp); }
    void OnGlimmetDetectionAnimationsEnd() { SwitchCamera(MapCameraType::PlayerFollow); }
    void SetCameraTarget(engine::Transform& target);
    // Smooth: the gains rise over half the time and fall back over the other half; otherwise
    // they are set at once and cleared after the time.
    void ShakeCamera(float amplitudeGain, float frequencyGain, float time, bool smooth);

private:
    void SetGains(float amplitude, float frequency);
    engine::Tween GainTo(float engine::NoisePerlin::*gain, float end, float duration);
};

}  // namespace Glimmets
