#include "foundation/startup/InitialSettingUpdater.h"

#include <array>

#include "engine/Preferences.h"

namespace Glimmets {
namespace {
constexpr std::array<const char*, 6> kEffectParameters = {
    "FX", "MenuScenes", "UI", "Planet Background", "Interactive Objects", "Glimmets & NPC"};

void CreateMissing(const char* key, int value) {
    if (!engine::PlayerPrefs::HasKey(key))
        engine::PlayerPrefs::SetInt(key, value);
}
}  // namespace

void InitialSettingUpdater::Start() {
    CreateMissing("SoundFxSetting", 0);
    CreateMissing("MusicSetting", 0);
    CreateMissing("VibrationSetting", 1);
    engine::PlayerPrefs::Save();

    bool effectsOn = engine::PlayerPrefs::GetInt("SoundFxSetting") == 1;
    bool musicOn = engine::PlayerPrefs::GetInt("MusicSetting") == 1;
    if (!mixer)
        return;
    float on = static_cast<float>(volume);
    for (const char* parameter : kEffectParameters)
        mixer->SetFloat(parameter, effectsOn ? on : kOffVolume);
    mixer->SetFloat("Music", musicOn ? on : kOffVolume);
}

}  // namespace Glimmets
