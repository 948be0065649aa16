/*
 * Keeps the sound, music and vibration switches in step with the stored preferences. A toggle
 * writes the preference, reports it, saves, and then runs SetSettings, which re-reads the store
 * and updates mixer, icons and haptics together.
 */
#include "lobby/settings/SoundSettingsService.h"

#include "engine/Preferences.h"
#include "engine/device/Device.h"
#include "foundation/services/FindService.h"
#include "foundation/sound/SoundSettings.h"
#include "lobby/scene/PvPBaseSceneControllerService.h"

namespace Glimmets {

void SoundSettingsService::Start() {
    ApplySettings();
    _baseSceneControllerService = FindService<PvPBaseSceneControllerService>();
}

void SoundSettingsService::ApplySettings() {
    // Comes first so that SetSettings finds an entry for each setting.
    SoundSettings::CreateMissing();
    SetSettings();
}

// Shows exactly one of the two looks when both are assigned.
void SoundSettingsService::ShowLook(const engine::Ref<engine::GameObject>& on,
                                    const engine::Ref<engine::GameObject>& off, bool isOn) {
    if (on)
        on->SetActive(isOn);
    if (off)
        off->SetActive(!isOn);
}

void SoundSettingsService::SetSettings() {
    const bool vibration = SoundSettings::IsOn("VibrationSetting");
    if (mixer)
        SoundSettings::ApplyToMixer(*mixer, static_cast<float>(volume));
    ShowLook(soundFxOn, soundFxOff, SoundSettings::IsOn("SoundFxSetting"));
    ShowLook(musicOn, musicOff, SoundSettings::IsOn("MusicSetting"));
    ShowLook(vibrationOn, vibrationOff, vibration);
    isVibrationOn = vibration;
    engine::Device::SetHapticsEnabled(vibration);
}

void SoundSettingsService::ToggleSetting(const std::string& settingName) {
    // The analytics calls below receive this old value, not the new one.
    const int before = engine::PlayerPrefs::GetInt(settingName);
    // Any value other than 1 counts as off and becomes 1.
    engine::PlayerPrefs::SetInt(settingName, before != 1 ? 1 : 0);
    // The hub is found in Start; without it the toggle still works, only unreported.
    if (auto* service = _baseSceneControllerService.Get()) {
        BaseSceneAnalytics& analytics = *service->Analytics;
        if (settingName == "SoundFxSetting")
            analytics.OnSoundSettingChanged(before);
        else if (settingName == "MusicSetting")
            analytics.OnBackgroundMusicSettingChanged(before);
        else if (settingName == "VibrationSetting")
            analytics.OnVibrationSettingChanged(before);
    }
    engine::PlayerPrefs::Save();
    SetSettings();
}

}  // namespace Glimmets
