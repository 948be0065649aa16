#pragma once

#include <string>

#include "engine/Ref.h"
#include "online/analytics/AnalyticsLog.h"

namespace Glimmets {

class AnalyticsService;
class BaseSceneGlimmet;
class GameModeSelectionButton;
struct Glimmy;

namespace Quest {
struct QuestData;
}

// Builds the lobby's analytics events, one method per event, and hands each to the analytics
// service (which drops them while its start-up is not ready).
class BaseSceneAnalytics {
public:
    // Looks up the analytics service through the running locator.
    BaseSceneAnalytics();

    void OnEnterModeSelection();
    void OnExitModeSelection();
    void OnModeSelectionChange(const GameModeSelectionButton& button);
    void OnModeSelectionApply(const GameModeSelectionButton& button);
    void OnRosterEnter();
    void OnRosterLeft();
    void OnGlimmetSelectionApply(const BaseSceneGlimmet& glimmet);
    void OnDetailsButtonClick(const BaseSceneGlimmet& glimmet);
    // Carries the catalogue record's asset code, not the display name.
    void GlimmetUpgradeClicked(const Glimmy& glimmy);
    void OnTrophyRoadEnter();
    void OnTrophyRoadLeft();
    void OnTrophyUnlockSuccessEvent(int requiredMedalCount, const std::string& name);
    void OnTrophyUnlockFailedEvent(int requiredMedalCount, const std::string& name);
    void OnQuestEnter();
    void OnQuestExit();
    void OnQuestCompleted(const std::string& description, int reward,
                          const Quest::QuestData& questData);
    // The toggles pass the stored value from before the toggle.
    void OnSoundSettingChanged(int value);
    void OnBackgroundMusicSettingChanged(int value);
    void OnVibrationSettingChanged(int value);
    void OnUsernameChangePanelActivated();
    void OnUsernameChangeSubmit(bool isSuccess, bool namingConditionsMet);

private:
    void Send(const char* eventName, AnalyticsLog parameters = {});

    engine::Ref<AnalyticsService> _analyticsService;
};

}  // namespace Glimmets
