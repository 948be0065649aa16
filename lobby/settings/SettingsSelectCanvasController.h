#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "lobby/scene/BaseMainCanvas.h"

namespace Glimmets::PvPBase::UI {

// The settings screen's canvas with its four tabs; the settings tab shows first.
class SettingsSelectCanvasController : public BaseMainCanvas {
public:
    engine::Ref<engine::GameObject> settings;
    engine::Ref<engine::GameObject> inbox;
    engine::Ref<engine::GameObject> friends;
    engine::Ref<engine::GameObject> battleLog;
    engine::Ref<engine::Button> settingsButton;
    engine::Ref<engine::Button> inboxButton;
    engine::Ref<engine::Button> friendsButton;
    engine::Ref<engine::Button> battleLogButton;
    engine::Ref<engine::TweenAnimation> settingAnim;
    engine::Ref<engine::TweenAnimation> inboxAnim;
    engine::Ref<engine::TweenAnimation> friendsAnim;
    engine::Ref<engine::TweenAnimation> battleLogAnim;

    // Clicks the settings tab's button.
    void Start() override;

    void OpenSettings();
    void OpenInbox();
    void OpenFriends();
    void OpenBattleLog();
    // Rewinds and rebuilds every tab animation and plays the chosen one.
    void AnimationPlay(const engine::Ref<engine::TweenAnimation>& chosen);

private:
    void ShowTabs(bool showSettings, bool showInbox, bool showBattleLog);
};

}  // namespace Glimmets::PvPBase::UI
