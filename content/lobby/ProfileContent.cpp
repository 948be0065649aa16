/*
 * Builds the profile panel and the rename form, each on its own canvas that starts hidden. The
 * profile panel is returned because BuildMainMenu takes it for the profile widget, while the
 * rename form goes into a controller the build already holds. Canvas orders 3 and 4 put the rename
 * form in front of the profile panel when both are showing.
 */
#include "content/lobby/LobbyBuild.h"
#include "lobby/profile/ProfileInfoGUI.h"
#include "lobby/profile/UsernameChangeController.h"

namespace Glimmets::Content {

Profile::ProfileInfoGUI& BuildProfilePanel(LobbyBuild& build) {
    const LobbyWidgets& ui = build.widgets;
    engine::GameObject& canvas = ui.Canvas(build.scene, "ProfileInfoCanvas", 3);
    auto& panel = canvas.AddComponent<Profile::ProfileInfoGUI>();
    engine::GameObject& body = ui.Image(canvas, "ProfilePanel", "LobbyPanel").gameObject();
    // The value labels start blank; what is fixed here is their names, which select their layout
    // entries.
    panel._usernameText = ui.Label(body, "ProfileUsername");
    panel._mostPlayedGlimmetImage = ui.Image(body, "MostPlayedGlimmetImage");
    panel._mostPlayedGlimmetImage->SetRaycastTarget(false);
    panel._mostPlayedGlimmetName = ui.Label(body, "MostPlayedGlimmetName");
    panel._firstRankCount = ui.Label(body, "FirstRankCount");
    panel._totalBattleCount = ui.Label(body, "TotalBattleCount");
    panel._totalKillCount = ui.Label(body, "TotalKillCount");
    panel._highestKillStreak = ui.Label(body, "HighestKillStreak");
    panel._longestWinStreak = ui.Label(body, "LongestWinStreak");
    panel._totalFameText = ui.Label(body, "TotalFame");
    panel._usernameSelectionButton = ui.Button(body, "ChangeUsernameButton", "CHANGE NAME");
    panel._exitButton = ui.Button(body, "ProfileExitButton", "X");
    // Stored as a name and not placed in an image, so it is registered here; the image helper
    // would otherwise do that.
    panel._unknownGlimmetSprite = LobbyWidgets::Sprite(build.content.unknownGlimmetSprite);
    return panel;
}

void BuildUsernamePanel(LobbyBuild& build) {
    const LobbyWidgets& ui = build.widgets;
    engine::GameObject& canvas = ui.Canvas(build.scene, "UsernameCanvas", 4);
    Profile::UsernameChangeController& rename = build.usernameChange;
    rename._canvas = canvas;
    engine::GameObject& body = ui.Image(canvas, "UsernamePanel", "LobbyPanel").gameObject();
    ui.Label(body, "UsernameTitle", "Choose your name");
    rename._inputField = ui.Input(body, "UsernameInput");
    rename._submitButton = ui.Button(body, "UsernameSubmitButton", "OK");
    for (auto [name, field, text] :
         {std::tuple{"UsernameRuleFail",
                     &Profile::UsernameChangeController::_usernameRuleFailFeedback,
                     "Names have 1 to 8 characters and not only blanks."},
          std::tuple{"UsernameChangeFail",
                     &Profile::UsernameChangeController::_usernameChangeFailFeedback,
                     "That name could not be taken."}}) {
        engine::GameObject& feedback = ui.Label(body, name, text).gameObject();
        // Hidden by a zero scale and not by the active flag, so the messages remain active objects
        // and appear once their scale grows. Calling SetActive(true) alone would not reveal them.
        feedback.transform().SetLocalScale(engine::Vector3(0.0f));
        rename.*field = feedback;
    }
}

}  // namespace Glimmets::Content
