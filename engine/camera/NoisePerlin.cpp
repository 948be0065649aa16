/*
 * Samples smooth 2D noise along x as time runs, on a separate row for each channel and axis.
 */
#include "engine/camera/NoisePerlin.h"

#include <glm/gtc/noise.hpp>

namespace engine {
namespace {
// Keeps the six noise tracks apart in the noise field.
constexpr float kTrackSpacing = 17.31f;
}  // namespace

Vector3 NoisePerlin::Sample(int channel) const {
    float x = noiseTime_ * Frequency;
    Vector3 sample;
    for (int axis = 0; axis < 3; ++axis) {
        // Position takes rows 1 to 3, rotation 4 to 6: channel 1, axis 1 gives 5 x 17.31 = 86.55
        // plus SampleOffset.
        float track = SampleOffset + kTrackSpacing * static_cast<float>(channel * 3 + axis + 1);
        sample[axis] = glm::perlin(glm::vec2(x, track));
    }
    return sample;
}

Vector3 NoisePerlin::PositionOffset() const {
    return PositionAmplitude * AmplitudeGain * Sample(0);
}

Vector3 NoisePerlin::RotationOffset() const {
    return RotationAmplitude * AmplitudeGain * Sample(1);
}

}  // namespace engine
