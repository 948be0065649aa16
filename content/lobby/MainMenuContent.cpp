/*
 * Assembles the main menu canvas and connects its buttons to the controllers that refer to them.
 * The menu's own component is published through the service first, then widgets are stored in that
 * component or in controllers held by the build. The profile panel must exist beforehand, since
 * the profile widget keeps a reference to it. BuildMainMenuTrophyButton in turn relies on the
 * service entry and the trophy road button set here.
 */
#include "content/lobby/LobbyBuild.h"
#include "lobby/modes/ModeSelectionController.h"
#include "lobby/modes/ModesButton.h"
#include "lobby/profile/InteractableProfileController.h"
#include "lobby/profile/ProfileInfoGUI.h"
#include "lobby/roster/GlimmetSelection.h"
#include "lobby/roster/GlimmetsButton.h"
#include "lobby/scene/BattleAccessController.h"
#include "lobby/scene/BattleButton.h"
#include "lobby/scene/FeedbackController.h"
#include "lobby/scene/MainMenuCanvasController.h"
#include "lobby/scene/PvPBaseSceneControllerService.h"
#include "lobby/settings/SettingsButton.h"
#include "lobby/trophy_road/TrophyRoadController.h"

namespace Glimmets::Content {

void BuildMainMenu(LobbyBuild& build, Profile::ProfileInfoGUI& profilePanel) {
    const LobbyWidgets& ui = build.widgets;
    engine::GameObject& canvas = ui.Canvas(build.scene, "MainMenuCanvas", 0);
    auto& menu = canvas.AddComponent<MainMenuCanvasController>();
    build.service.MainMenuCanvasController = menu;

    build.battleAccess._battleButton = ui.ButtonOf<BattleButton>(canvas, "BattleButton", "BATTLE");

    // No caption is passed, so no text child is made; the separate ModeName label takes its place.
    auto& modes = ui.ButtonOf<ModesButton>(canvas, "ModesButton");
    modes._nameText = ui.Label(modes.gameObject(), "ModeName");
    modes._modeImage = ui.Image(modes.gameObject(), "ModeIcon");
    modes._modeImage->SetRaycastTarget(false);
    build.modeSelection._modesButton = modes;

    auto& glimmets = ui.ButtonOf<GlimmetsButton>(canvas, "GlimmetsButton", "GLIMMETS");
    engine::Image& mark = ui.Image(glimmets.gameObject(), "UpgradeMark", "UpgradeMark");
    mark.SetRaycastTarget(false);
    // Starts hidden. The selection controller receives the object and not the image, since the
    // active flag belongs to the object.
    mark.gameObject().SetActive(false);
    build.glimmetSelection._exclamationMark = mark.gameObject();

    ui.ButtonOf<PvPBase::UI::SettingsButton>(canvas, "SettingsButton", "SETTINGS");
    menu.QuestsButton = ui.Button(canvas, "QuestsButton", "QUESTS");
    menu.TrophyRoadButton = ui.Button(canvas, "TrophyRoadButton", "TROPHY ROAD");
    // The button is shared: the menu and the trophy road controller both refer to it, so replacing
    // it means updating both.
    build.trophyRoad._trophyRoadButton = menu.TrophyRoadButton;
    build.feedback._feedbackButton = ui.Button(canvas, "FeedbackButton", "FEEDBACK");

    engine::Button& profileButton = ui.Button(canvas, "ProfileWidget");
    auto& profile =
        profileButton.gameObject().AddComponent<Profile::InteractableProfileController>();
    profile._button = profileButton;
    profile._username = ui.Label(profileButton.gameObject(), "Username");
    profile._profilePicture = ui.Image(profileButton.gameObject(), "ProfilePicture");
    profile._profilePicture->SetRaycastTarget(false);
    profile._profileInfoGUI = profilePanel;

    menu._miniDescriptionControllers = ui.Hints(canvas, build.content.hints.mainMenu);
}

}  // namespace Glimmets::Content
