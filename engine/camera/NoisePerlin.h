#pragma once

#include "engine/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {

// Perlin shake for the virtual camera beside it. Each axis follows smooth noise in [-1, 1]
// scaled by its amplitude and by AmplitudeGain; the noise runs at Frequency x FrequencyGain
// cycles per second. SampleOffset picks where in the (deterministic) noise field it samples.
class NoisePerlin : public Component {
public:
    float AmplitudeGain = 1.0f;
    float FrequencyGain = 1.0f;
    Vector3 PositionAmplitude{0.0f};  // world units, along the camera's own axes
    Vector3 RotationAmplitude{1.0f};  // degrees of pitch, yaw and roll
    float Frequency = 1.0f;           // cycles per second at a gain of 1
    float SampleOffset = 0.0f;

    // Moves the noise on; the virtual camera calls it while it is evaluated.
    void Advance(float deltaTime) { noiseTime_ += deltaTime * FrequencyGain; }
    Vector3 PositionOffset() const;
    // Euler angles in degrees.
    Vector3 RotationOffset() const;

private:
    // Noise per axis in [-1, 1]; channel 0 for position, 1 for rotation.
    Vector3 Sample(int channel) const;

    float noiseTime_ = 0.0f;
};

}  // namespace engine
