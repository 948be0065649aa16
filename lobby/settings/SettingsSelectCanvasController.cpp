/*
 * Switches the settings screen between tabs: each Open method sets which tab objects are visible,
 * then hands its animation to AnimationPlay. Start goes through the button's click, so the first
 * tab opens the same way as when a player presses it.
 */
#include "lobby/settings/SettingsSelectCanvasController.h"

namespace Glimmets::PvPBase::UI {

void SettingsSelectCanvasController::Start() {
    if (settingsButton)
        settingsButton->onClick.Invoke();
}

// Sets every listed tab on each call, so the previously open one is hidden without being
// remembered.
void SettingsSelectCanvasController::ShowTabs(bool showSettings, bool showInbox,
                                              bool showBattleLog) {
    const std::pair<engine::Ref<engine::GameObject>, bool> tabs[] = {
        {settings, showSettings}, {inbox, showInbox}, {battleLog, showBattleLog}};
    for (const auto& [tab, shown] : tabs)
        if (tab)
            tab->SetActive(shown);
}

void SettingsSelectCanvasController::OpenSettings() {
    ShowTabs(true, false, false);
    AnimationPlay(settingAnim);
}

void SettingsSelectCanvasController::OpenInbox() {
    ShowTabs(false, true, false);
    AnimationPlay(inboxAnim);
}

void SettingsSelectCanvasController::OpenBattleLog() {
    ShowTabs(false, false, true);
    AnimationPlay(battleLogAnim);
}

void SettingsSelectCanvasController::OpenFriends() {
    ShowTabs(false, false, false);
    AnimationPlay(friendsAnim);
}

void SettingsSelectCanvasController::AnimationPlay(
    const engine::Ref<engine::TweenAnimation>& chosen) {
    // All animations are reset, so a tab left halfway through its own starts afresh next time.
    for (const auto& animation : {settingAnim, inboxAnim, friendsAnim, battleLogAnim}) {
        if (!animation)
            continue;
        animation->Rewind();
        animation->Rebuild();
        // Unset animations were skipped above, so an unset choice plays none.
        if (animation == chosen)
            animation->Play();
    }
}

}  // namespace Glimmets::PvPBase::UI
