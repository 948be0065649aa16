/*
 * Calls the lobby's analytics functions one by one and checks the event each of them sends. The
 * table pairs a call with the name and parameters expected, and one loop runs through it, emptying
 * the recorded events before each call. A started lobby supplies the mode card and the creature
 * model; the upgrade and quest records are filled in by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lobby/modes/GameModeSelectionButton.h"
#include "lobby/modes/ModeSelectionController.h"
#include "lobby/roster/BaseSceneGlimmet.h"
#include "lobby/roster/GlimmetSelection.h"
#include "lobby/scene/BaseSceneAnalytics.h"
#include "online/protocol/GlimmyRecords.h"
#include "online/quest/QuestData.h"
#include "tests/lobby/LobbySupport.h"

namespace Glimmets {
namespace {

using testing::LobbyWorld;
using testing::Params;
using Parameters = std::vector<std::pair<std::string, std::string>>;

TEST(LobbyAnalyticsTest, EveryEventCarriesItsNameAndParametersInOrder) {
    LobbyWorld lobby;
    lobby.Start();
    BaseSceneAnalytics& analytics = *lobby.Lobby().Analytics;
    const GameModeSelectionButton& card = *lobby.Lobby().ModeSelectionController->Cards()[2];
    const BaseSceneGlimmet& model =
        *lobby.Lobby().GlimmetSelection->SelectedGlimmet->BaseSceneGlimmet;
    Glimmy glimmy;
    glimmy.assetCode = "Bubo";
    // The level data is optional and must be given a value before the level can be written through
    // it.
    glimmy.levelData = LevelData{};
    glimmy.levelData->level = 4;
    Quest::QuestData quest;
    // The event carries the type as its number, so the test expects the text "11".
    quest.TemplateType = static_cast<Quest::QuestTemplateType>(11);

    struct Case {
        // The calls capture the locals by reference and run later in the loop, so the table must
        // not outlive this function's variables.
        std::function<void()> log;
        const char* name;
        Parameters parameters;
    };
    // Parameters are compared in order, which need not be that of the arguments: the completed
    // quest sends its reward before the description, and the username event sends its second
    // argument first. Numbers go out as text and booleans as "True" or "False". Leaving the roster
    // and applying a creature share the name "roster_left"; only the latter adds the creature's
    // name.
    const Case cases[] = {
        {[&] { analytics.OnEnterModeSelection(); }, "mode_selection_enter", {}},
        {[&] { analytics.OnExitModeSelection(); }, "mode_selection_exit", {}},
        {[&] { analytics.OnModeSelectionChange(card); },
         "game_mode_selection_change",
         {{"mode_name", "Wanted"}}},
        {[&] { analytics.OnModeSelectionApply(card); },
         "game_mode_selection_apply",
         {{"mode_name", "Wanted"}}},
        {[&] { analytics.OnRosterEnter(); }, "roster_enter", {}},
        {[&] { analytics.OnRosterLeft(); }, "roster_left", {}},
        {[&] { analytics.OnGlimmetSelectionApply(model); },
         "roster_left",
         {{"glimmet_name", "Bubo"}}},
        {[&] { analytics.OnDetailsButtonClick(model); },
         "details_button_click",
         {{"glimmet_name", "Bubo"}}},
        {[&] { analytics.GlimmetUpgradeClicked(glimmy); },
         "glimmet_upgrade_clicked",
         {{"glimmet_name", "Bubo"}, {"previous_level", "4"}}},
        {[&] { analytics.OnTrophyRoadEnter(); }, "trophy_road_enter", {}},
        {[&] { analytics.OnTrophyRoadLeft(); }, "trophy_road_left", {}},
        {[&] { analytics.OnTrophyUnlockSuccessEvent(300, "Gold"); },
         "trophy_unlock_success",
         {{"required_medal_count", "300"}, {"trophy_name", "Gold"}}},
        {[&] { analytics.OnTrophyUnlockFailedEvent(300, "Gold"); },
         "trophy_unlock_fail",
         {{"required_medal_count", "300"}, {"trophy_name", "Gold"}}},
        {[&] { analytics.OnQuestEnter(); }, "quest_enter", {}},
        {[&] { analytics.OnQuestExit(); }, "quest_exit", {}},
        {[&] { analytics.OnQuestCompleted("Defeat 7 enemies", 14, quest); },
         "quest_completed",
         {{"reward", "14"}, {"description", "Defeat 7 enemies"}, {"quest", "11"}}},
        {[&] { analytics.OnSoundSettingChanged(0); }, "sound_toggle", {{"value", "0"}}},
        {[&] { analytics.OnBackgroundMusicSettingChanged(1); },
         "background_music_toggle",
         {{"value", "1"}}},
        {[&] { analytics.OnVibrationSettingChanged(1); },
         "vibration_music_toggle",
         {{"value", "1"}}},
        {[&] { analytics.OnUsernameChangePanelActivated(); },
         "username_change_popup_activated",
         {}},
        {[&] { analytics.OnUsernameChangeSubmit(false, true); },
         "username_change_submit",
         {{"is_naming_conditions_met", "True"}, {"is_Success", "False"}}},
    };
    for (const Case& c : cases) {
        // Drops the events from starting the lobby and from the case before, so that what remains
        // comes from this call alone.
        lobby.ClearEvents();
        c.log();
        // Ends the test when the count is wrong, since the checks below read the first event and
        // need it to exist.
        ASSERT_EQ(lobby.analytics.size(), 1u) << c.name;
        // The name travels as the first entry of the event; the expected lists leave it out and
        // hold only what follows.
        EXPECT_EQ(lobby.analytics[0].Entries.front().Key, "event_name");
        EXPECT_EQ(lobby.analytics[0].GetEventName(), c.name);
        EXPECT_EQ(Params(lobby.analytics[0]), c.parameters) << c.name;
    }
}

}  // namespace
}  // namespace Glimmets
