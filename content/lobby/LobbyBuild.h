#pragma once

#include "content/lobby/LobbyContent.h"
#include "content/lobby/LobbyWidgets.h"
#include "engine/Scene.h"

namespace Glimmets {
class BattleAccessController;
class FeedbackController;
class GlimmetSelection;
class ModeSelectionController;
class PvPBaseSceneControllerService;
namespace Profile {
class ProfileInfoGUI;
class UsernameChangeController;
}  // namespace Profile
namespace Quest {
class QuestController;
}
namespace PvPBase {
class SettingsSelectionController;
namespace TrophyRoad {
class TrophyRoadController;
}
}  // namespace PvPBase
}  // namespace Glimmets

namespace Glimmets::Content {

// What the builders of the lobby's screens share: the scene, its values and widgets, and the
// controllers (placed first) whose fields the screens fill.
struct LobbyBuild {
    engine::Scene& scene;
    const LobbyContent& content;
    LobbyWidgets widgets;
    PvPBaseSceneControllerService& service;
    GlimmetSelection& glimmetSelection;
    ModeSelectionController& modeSelection;
    PvPBase::TrophyRoad::TrophyRoadController& trophyRoad;
    Quest::QuestController& quests;
    Profile::UsernameChangeController& usernameChange;
    FeedbackController& feedback;
    BattleAccessController& battleAccess;
    PvPBase::SettingsSelectionController& settings;
};

// The screens, each a canvas of its own (inactive until opened).
Profile::ProfileInfoGUI& BuildProfilePanel(LobbyBuild& build);
void BuildMainMenu(LobbyBuild& build, Profile::ProfileInfoGUI& profilePanel);
void BuildModeSelection(LobbyBuild& build);
void BuildRoster(LobbyBuild& build);
void BuildDetails(LobbyBuild& build);
void BuildSettings(LobbyBuild& build);
void BuildUsernamePanel(LobbyBuild& build);
void BuildFeedbackForm(LobbyBuild& build);
void BuildTrophyRoad(LobbyBuild& build);
void BuildQuests(LobbyBuild& build);
void BuildModeDescription(LobbyBuild& build);
// The coin and DNA counters with their reward flows, always shown.
void BuildCurrencyPanel(LobbyBuild& build);
// The main menu's trophy road button as a progress button toward the next trophy.
void BuildMainMenuTrophyButton(LobbyBuild& build);
// The trophy road's items, fame slider and claim check, inside the road BuildTrophyRoad made.
void BuildTrophyRoadProgress(LobbyBuild& build);

}  // namespace Glimmets::Content
