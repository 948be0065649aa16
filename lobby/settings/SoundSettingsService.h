#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/audio/AudioMixer.h"

namespace Glimmets {

class PvPBaseSceneControllerService;

// The sound effects, music and vibration settings: stored in the preferences, applied to the
// mixer and the device haptics on every lobby entry and on every toggle.
class SoundSettingsService : public engine::Behaviour {
public:
    std::shared_ptr<engine::AudioMixer> mixer;
    engine::Ref<engine::GameObject> soundFxOff, soundFxOn;
    engine::Ref<engine::GameObject> musicOff, musicOn;
    engine::Ref<engine::GameObject> vibrationOff, vibrationOn;
    // The mixer level in dB of a group that is on.
    int volume = 0;
    static inline bool isVibrationOn = true;

    void Start() override;
    // Writes the first-run values of missing settings, saves, then applies them.
    void ApplySettings();
    void SetSettings();
    // "SoundFxSetting", "MusicSetting" or "VibrationSetting": flips it and logs the value it had.
    void ToggleSetting(const std::string& settingName);

private:
    static void ShowLook(const engine::Ref<engine::GameObject>& on,
                         const engine::Ref<engine::GameObject>& off, bool isOn);

    engine::Ref<PvPBaseSceneControllerService> _baseSceneControllerService;
};

}  // namespace Glimmets
