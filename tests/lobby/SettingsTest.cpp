/*
 * Starts a test lobby and checks that the sound, vibration and graphics settings reach the stored
 * preferences, the audio mixer, the device and the quality level. Music and effects use a mixer
 * level of 0 for on and -80 for off. Taps reach the settings buttons by object name, and a
 * preferences file shared by two lobbies in turn shows that choices survive a restart.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/audio/MainMixer.h"
#include "engine/Preferences.h"
#include "engine/audio/AudioMixer.h"
#include "engine/device/Device.h"
#include "engine/device/Quality.h"
#include "lobby/settings/SettingsSelectCanvasController.h"
#include "lobby/settings/SoundSettingsService.h"
#include "tests/lobby/LobbySupport.h"

namespace Glimmets {
namespace {

using testing::Active;
using testing::Click;
using testing::LobbyWorld;
using testing::Params;

float Mixer(const char* parameter) {
    // 1.0 is neither the on nor the off level, so a parameter that was not read cannot pass as
    // either.
    float value = 1.0f;
    EXPECT_TRUE(Content::MainMixer()->GetFloat(parameter, value)) << parameter;
    return value;
}

void ExpectEffects(float level) {
    for (const char* parameter :
         {"FX", "MenuScenes", "UI", "Planet Background", "Interactive Objects", "Glimmets & NPC"})
        EXPECT_EQ(Mixer(parameter), level) << parameter;
}

TEST(SettingsTest, AFirstLobbyWritesTheDefaultsSilencesTheMixerAndPicksMidGraphics) {
    LobbyWorld lobby;
    lobby.Start();
    // The -1 fallback differs from all the defaults, so a key that was never written fails the
    // check.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SoundFxSetting", -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MusicSetting", -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("VibrationSetting", -1), 1);
    ExpectEffects(-80.0f);
    EXPECT_EQ(Mixer("Music"), -80.0f);
    EXPECT_TRUE(engine::Device::hapticsEnabled());
    EXPECT_EQ(engine::PlayerPrefs::GetString("graphicSettings"), "mid");
    EXPECT_EQ(engine::Quality::level(), 1);
}

TEST(SettingsTest, TogglesLogTheValueBeforeAndApplyAtOnce) {
    LobbyWorld lobby;
    engine::PlayerPrefs::SetInt("MusicSetting", 2);  // anything but 1 is off
    lobby.Start();
    Click(lobby, "SettingsButton");
    EXPECT_TRUE(Active(lobby, "SettingsTab"));
    lobby.ClearEvents();
    Click(lobby, "SoundFxSettingToggle");
    Click(lobby, "MusicSettingToggle");
    Click(lobby, "VibrationSettingToggle");
    ExpectEffects(0.0f);
    EXPECT_EQ(Mixer("Music"), 0.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MusicSetting"), 1);
    EXPECT_FALSE(engine::Device::hapticsEnabled());
    EXPECT_FALSE(SoundSettingsService::isVibrationOn);
    EXPECT_TRUE(Active(lobby, "SoundFxSettingOn"));
    EXPECT_FALSE(Active(lobby, "SoundFxSettingOff"));
    EXPECT_TRUE(Active(lobby, "VibrationSettingOff"));
    using P = std::vector<std::pair<std::string, std::string>>;
    std::vector<std::pair<std::string, P>> events;
    for (const auto& event : lobby.analytics)
        events.emplace_back(event.GetEventName(), Params(event));
    // Each event carries the raw stored value from before the tap, so music reports 2 although the
    // tap then stores 1, and vibration reports 1 while ending up off.
    EXPECT_EQ(events, (std::vector<std::pair<std::string, P>>{
                          {"sound_toggle", {{"value", "0"}}},
                          {"background_music_toggle", {{"value", "2"}}},
                          {"vibration_music_toggle", {{"value", "1"}}}}));
}

TEST(SettingsTest, ChosenSettingsHoldOnTheNextStart) {
    // Declared ahead of both lobbies so that the folder outlives them and the second can read what
    // the first saved.
    testing::TempDataFolder kept;
    const auto prefs = kept.Path() / "prefs.json";
    {
        // The inner scope ends this lobby before the next one opens the same file.
        LobbyWorld lobby(prefs);
        lobby.Start();
        Click(lobby, "SettingsButton");
        Click(lobby, "MusicSettingToggle");
        Click(lobby, "VibrationSettingToggle");
        Click(lobby, "GraphicsLow");
    }
    LobbyWorld lobby(prefs);
    lobby.Start();
    EXPECT_EQ(Mixer("Music"), 0.0f);
    // The effects toggle was not tapped, so its default of off must hold even though music was
    // switched on.
    ExpectEffects(-80.0f);
    EXPECT_FALSE(engine::Device::hapticsEnabled());
    EXPECT_EQ(engine::Quality::level(), 0);
}

TEST(SettingsTest, TabsSwitchTheirContentAndLinksOpenInTheBrowser) {
    LobbyWorld lobby;
    lobby.Start();
    Click(lobby, "SettingsButton");
    auto& tabs = lobby.Find<PvPBase::UI::SettingsSelectCanvasController>();
    // Calling the controller directly leaves the other three tabs closed, which gives the tab
    // buttons tapped below a visible change to make.
    tabs.OpenFriends();
    for (const char* tab : {"SettingsTab", "InboxTab", "BattleLogTab"})
        EXPECT_FALSE(Active(lobby, tab)) << tab;
    Click(lobby, "InboxTabButton");
    EXPECT_TRUE(Active(lobby, "InboxTab"));
    Click(lobby, "SettingsTabButton");
    Click(lobby, "SupportButton");
    Click(lobby, "DiscordButton");
    EXPECT_EQ(engine::Device::openedUrls(),
              (std::vector<std::string>{"https://glimmets.example/support",
                                        "https://chat.glimmets.example/invite"}));
    Click(lobby, "SettingsBackButton");
    EXPECT_FALSE(Active(lobby, "SettingsCanvas"));
}

}  // namespace
}  // namespace Glimmets
