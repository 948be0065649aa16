/*
 * Fills in missing sound settings and carries the stored ones over to the mixer. Nothing here
 * watches the store, so ApplyToMixer has to run again after a setting changes.
 */
#include "foundation/sound/SoundSettings.h"

#include <array>

#include "engine/Preferences.h"
#include "engine/audio/AudioMixer.h"

namespace Glimmets {
namespace {

constexpr std::array<const char*, 6> kEffectParameters = {
    "FX", "MenuScenes", "UI", "Planet Background", "Interactive Objects", "Glimmets & NPC"};

// Leaves an existing key alone, so a player's choice survives repeated calls.
void CreateMissingKey(const char* key, int value) {
    if (!engine::PlayerPrefs::HasKey(key))
        engine::PlayerPrefs::SetInt(key, value);
}

}  // namespace

void SoundSettings::CreateMissing() {
    CreateMissingKey("SoundFxSetting", 0);
    CreateMissingKey("MusicSetting", 0);
    CreateMissingKey("VibrationSetting", 1);
    engine::PlayerPrefs::Save();
}

bool SoundSettings::IsOn(const char* key) {
    return engine::PlayerPrefs::GetInt(key) == 1;
}

// With effects at 1, music at 0 and onVolume 0, the six effect parameters get 0 and "Music" gets
// -80.
void SoundSettings::ApplyToMixer(engine::AudioMixer& mixer, float onVolume) {
    const bool effects = IsOn("SoundFxSetting");
    for (const char* parameter : kEffectParameters)
        mixer.SetFloat(parameter, effects ? onVolume : kOffVolume);
    mixer.SetFloat("Music", IsOn("MusicSetting") ? onVolume : kOffVolume);
}

}  // namespace Glimmets
