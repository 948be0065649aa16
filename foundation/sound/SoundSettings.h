#pragma once

namespace engine {
class AudioMixer;
}

namespace Glimmets {

// The stored sound settings ("SoundFxSetting", "MusicSetting", "VibrationSetting": 1 is on) and
// what they switch on the mixer.
struct SoundSettings {
    // Mixer level of a group that is off.
    static constexpr float kOffVolume = -80.0f;

    // Writes the first-run values of missing settings (effects and music off, vibration on)
    // and saves the store.
    static void CreateMissing();
    static bool IsOn(const char* key);
    // The effect groups and the music at onVolume or off, as the settings say.
    static void ApplyToMixer(engine::AudioMixer& mixer, float onVolume);
};

}  // namespace Glimmets
