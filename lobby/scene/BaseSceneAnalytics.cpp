/*
 * Turns lobby happenings into named analytics events. Each public method picks an event name and
 * its parameters, and Send joins them into one log and passes it to the AnalyticsService found at
 * construction. The methods keep no state between calls, so the order of events is simply the
 * order in which callers report them.
 */
#include "lobby/scene/BaseSceneAnalytics.h"

#include <cstdint>

#include "foundation/services/FindService.h"
#include "lobby/modes/GameModeSelectionButton.h"
#include "lobby/roster/BaseSceneGlimmet.h"
#include "online/analytics/AnalyticsService.h"
#include "online/protocol/GlimmyRecords.h"
#include "online/quest/QuestData.h"

namespace Glimmets {
namespace {

// Gives integer parameters one fixed 32-bit type, whatever the width of int.
AnalyticsValue Int(int value) {
    return static_cast<std::int32_t>(value);
}

}  // namespace

// The lookup happens once, here. If it finds no service, this object drops its events for good,
// since nothing looks it up again.
BaseSceneAnalytics::BaseSceneAnalytics() : _analyticsService(FindService<AnalyticsService>()) {}

// The event name travels as an ordinary entry at the front of the log, followed by the parameters
// in the order given. OnTrophyUnlockFailedEvent(300, "Cup") thus logs event_name,
// required_medal_count 300 and trophy_name "Cup", while an event without parameters logs
// event_name alone.
void BaseSceneAnalytics::Send(const char* eventName, AnalyticsLog parameters) {
    if (!_analyticsService)
        return;
    AnalyticsLog log{{"event_name", std::string(eventName)}};
    // The list was taken by value, so its entries can be moved out without touching the caller's
    // data.
    for (auto& parameter : parameters)
        log.push_back(std::move(parameter));
    _analyticsService->LogEvent(std::move(log));
}

void BaseSceneAnalytics::OnEnterModeSelection() {
    Send("mode_selection_enter");
}

void BaseSceneAnalytics::OnExitModeSelection() {
    Send("mode_selection_exit");
}

void BaseSceneAnalytics::OnModeSelectionChange(const GameModeSelectionButton& button) {
    Send("game_mode_selection_change", {{"mode_name", button.GameModeData.GameMode.GameModeName}});
}

void BaseSceneAnalytics::OnModeSelectionApply(const GameModeSelectionButton& button) {
    Send("game_mode_selection_apply", {{"mode_name", button.GameModeData.GameMode.GameModeName}});
}

void BaseSceneAnalytics::OnRosterEnter() {
    Send("roster_enter");
}

void BaseSceneAnalytics::OnRosterLeft() {
    Send("roster_left");
}

void BaseSceneAnalytics::OnGlimmetSelectionApply(const BaseSceneGlimmet& glimmet) {
    Send("roster_left", {{"glimmet_name", glimmet.PersistentData.GlimmetName}});
}

void BaseSceneAnalytics::OnDetailsButtonClick(const BaseSceneGlimmet& glimmet) {
    Send("details_button_click", {{"glimmet_name", glimmet.PersistentData.GlimmetName}});
}

void BaseSceneAnalytics::GlimmetUpgradeClicked(const Glimmy& glimmy) {
    // The level is read at the moment of the call, so to report the level before an upgrade the
    // call must come before the record changes. A record without levelData reports 0.
    int level = glimmy.levelData ? glimmy.levelData->level : 0;
    Send("glimmet_upgrade_clicked",
         {{"glimmet_name", glimmy.assetCode}, {"previous_level", Int(level)}});
}

void BaseSceneAnalytics::OnTrophyRoadEnter() {
    Send("trophy_road_enter");
}

void BaseSceneAnalytics::OnTrophyRoadLeft() {
    Send("trophy_road_left");
}

void BaseSceneAnalytics::OnTrophyUnlockSuccessEvent(int requiredMedalCount,
                                                    const std::string& name) {
    Send("trophy_unlock_success",
         {{"required_medal_count", Int(requiredMedalCount)}, {"trophy_name", name}});
}

void BaseSceneAnalytics::OnTrophyUnlockFailedEvent(int requiredMedalCount,
                                                   const std::string& name) {
    Send("trophy_unlock_fail",
         {{"required_medal_count", Int(requiredMedalCount)}, {"trophy_name", name}});
}

void BaseSceneAnalytics::OnQuestEnter() {
    Send("quest_enter");
}

void BaseSceneAnalytics::OnQuestExit() {
    Send("quest_exit");
}

void BaseSceneAnalytics::OnQuestCompleted(const std::string& description, int reward,
                                          const Quest::QuestData& questData) {
    // The quest type is sent as its enum number, so renumbering that enum would change what the
    // recorded values mean.
    Send("quest_completed", {{"reward", Int(reward)},
                             {"description", description},
                             {"quest", Int(static_cast<int>(questData.TemplateType))}});
}

void BaseSceneAnalytics::OnSoundSettingChanged(int value) {
    Send("sound_toggle", {{"value", Int(value)}});
}

void BaseSceneAnalytics::OnBackgroundMusicSettingChanged(int value) {
    Send("background_music_toggle", {{"value", Int(value)}});
}

void BaseSceneAnalytics::OnVibrationSettingChanged(int value) {
    Send("vibration_music_toggle", {{"value", Int(value)}});
}

void BaseSceneAnalytics::OnUsernameChangePanelActivated() {
    Send("username_change_popup_activated");
}

void BaseSceneAnalytics::OnUsernameChangeSubmit(bool isSuccess, bool namingConditionsMet) {
    // Two separate flags let a submit that failed despite an acceptable name be told apart from
    // one whose name broke the conditions.
    Send("username_change_submit",
         {{"is_naming_conditions_met", namingConditionsMet}, {"is_Success", isSuccess}});
}

}  // namespace Glimmets
