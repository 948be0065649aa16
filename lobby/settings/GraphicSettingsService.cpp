/*
 * Keeps the quality choice as a name and maps it to an engine level by its position in kNames.
 * That position is also the id ChooseSetting takes and the button's place in Start, so the three
 * orders must stay alike.
 */
#include "lobby/settings/GraphicSettingsService.h"

#include <array>
#include <string>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/device/Quality.h"

namespace Glimmets {
namespace {

constexpr const char* kKey = "graphicSettings";
// By quality level.
constexpr std::array<const char*, 3> kNames = {"low", "mid", "high"};

// Returns -1 for an unknown name, which callers treat as no choice.
int LevelOf(const std::string& name) {
    for (std::size_t level = 0; level < kNames.size(); ++level)
        if (name == kNames[level])
            return static_cast<int>(level);
    return -1;
}

}  // namespace

void GraphicSettingsService::Start() {
    const engine::Ref<engine::Button> buttons[] = {low, mid, high};
    int level = LevelOf(engine::PlayerPrefs::GetString(kKey, "mid"));
    // Sets no level itself; the effect comes from the button's click listeners.
    if (level >= 0 && buttons[level])
        buttons[level]->onClick.Invoke();
}

// An id out of range stores nothing, yet the existing setting is still applied again.
void GraphicSettingsService::ChooseSetting(int graphicSettingId) {
    if (graphicSettingId >= 0 && graphicSettingId < static_cast<int>(kNames.size()))
        engine::PlayerPrefs::SetString(kKey, kNames[static_cast<std::size_t>(graphicSettingId)]);
    engine::PlayerPrefs::Save();
    ApplySettings();
}

void GraphicSettingsService::ApplySettings() {
    int level = LevelOf(engine::PlayerPrefs::GetString(kKey, ""));
    if (level >= 0)
        engine::Quality::SetLevel(level);
    engine::Log::Info("Render pipeline: " + engine::Quality::renderPipelineName());
}

}  // namespace Glimmets
