/*
 * Drives a whole simulated client into the lobby and checks what the player then sees: the
 * controllers' start order, the first screen, the canvas, camera and backdrop changes of the
 * screens, the battle request and the feedback form. A test builds a LobbyWorld, may change
 * profile or static scene data, and then calls Start, which returns once the lobby is up. Input
 * goes through Click, which needs an interactable button and runs one frame, or through Tap at
 * screen coordinates. Results are read from the scene objects, the log, the recorded HTTP requests
 * and the recorded scene loads.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/TextInput.h"
#include "foundation/events/FoundationEvents.h"
#include "lobby/scene/FeedbackController.h"
#include "lobby/scene/MainMenuCanvasController.h"
#include "lobby/scene/PvPBaseSceneControllerService.h"
#include "online/data/PvpPersistentSceneData.h"
#include "tests/lobby/LobbySupport.h"

namespace Glimmets {
namespace {

using testing::Active;
using testing::Backdrop;
using testing::Click;
using testing::LiveCamera;
using testing::LobbyWorld;
using BG = BackgroundType;
using Cam = CameraType;

TEST(LobbyStartTest, ControllersStartInOrderThenTheMainMenuOpens) {
    LobbyWorld lobby;
    lobby.Start();
    // The start order is read back from the log. The prefix "Lobby starts " is 13 characters long,
    // so substr(13) leaves just the controller's name; a reworded log line would leave this list
    // empty and fail the comparison.
    std::vector<std::string> starts;
    for (const auto& entry : lobby.world.log().Entries())
        if (entry.text.starts_with("Lobby starts "))
            starts.push_back(entry.text.substr(13));
    EXPECT_EQ(starts, (std::vector<std::string>{"BackgroundController", "ModeSelectionController",
                                                "GlimmetSelection", "TrophyRoadController",
                                                "QuestController", "UsernameChangeController",
                                                "FeedbackController", "MainMenuCanvasController"}));
    EXPECT_TRUE(Active(lobby, "MainMenuCanvas"));
    EXPECT_EQ(LiveCamera(lobby), Cam::MainMenu);
    EXPECT_EQ(Backdrop(lobby), BG::RoomBackground);
    // The lobby entry asked for one profile refresh of the signed-in user.
    auto profiles = lobby.RequestsTo("/v2/user/profile");
    // Two requests are expected in all, the start-up's at index 0 and the lobby entry's at index
    // 1. The ASSERT stops the test before profiles[1] is read from a shorter list.
    ASSERT_EQ(profiles.size(), 2u);
    EXPECT_EQ(LobbyWorld::Form(profiles[1]), (platform::FormFields{{"u", "H1"}}));
}

TEST(LobbyStartTest, TheEndScreensTrophyButtonOpensTheRoadOnceInsteadOfTheMainMenu) {
    LobbyWorld lobby;
    // This must come after the constructor, which resets the flag to false, and before Start,
    // during which the lobby reads it.
    PvpPersistentSceneData::IsClickedTrophyOnGameEndPanel = true;
    lobby.Start();
    EXPECT_TRUE(Active(lobby, "TrophyRoad"));
    EXPECT_FALSE(Active(lobby, "MainMenuCanvas"));
    EXPECT_EQ(LiveCamera(lobby), Cam::TrophyRoad);
    // The flag has to be used up by the start. If it stayed true, the next lobby entry in the same
    // process would open the trophy road again.
    EXPECT_FALSE(PvpPersistentSceneData::IsClickedTrophyOnGameEndPanel);
}

// What the lobby shows: which canvas is on, the live camera, the backdrop, the models.
struct View {
    // Whether MainMenuCanvas is on. It is separate from screen because the feedback form opens on
    // top of the menu, so both can be on together.
    bool mainMenu;
    const char* screen;  // the screen's object that is on, or null
    Cam camera;
    BG backdrop;
    bool models;
};

// Compares the lobby with one expected View. The trace adds the text in when, such as "roster
// opened", to a failure, since the calls from the table loop would otherwise look alike.
void ExpectView(LobbyWorld& lobby, const View& view, const std::string& when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(Active(lobby, "MainMenuCanvas"), view.mainMenu);
    // A null screen, as in the plain menu view, skips this check and does not claim that the other
    // screens are off.
    if (view.screen) {
        EXPECT_TRUE(Active(lobby, view.screen));
    }
    EXPECT_EQ(LiveCamera(lobby), view.camera);
    EXPECT_EQ(Backdrop(lobby), view.backdrop);
    EXPECT_EQ(Active(lobby, "LobbyGlimmets"), view.models);
}

// One row of the table below: the taps that lead from the main menu to a screen, the view expected
// there, the button that leaves it, and the view expected after that.
struct Transition {
    const char* name;
    std::vector<const char*> open;  // buttons tapped, in order
    View opened;
    const char* close;
    View closed;
};

TEST(LobbyStartTest, EachScreenSwitchesCanvasesCameraBackdropAndModelsOnOpenAndClose) {
    // The resting state of the lobby, which the rows share as their closed view, except for
    // details, which goes back to the roster it was opened from.
    const View menu{true, nullptr, Cam::MainMenu, BG::RoomBackground, true};
    const Transition transitions[] = {
        {"modes",
         {"ModesButton"},
         {false, "GameModeCanvas", Cam::MainMenu, BG::PatternedBackground, false},
         "ModesBackButton",
         menu},
        {"roster",
         {"GlimmetsButton"},
         {false, "RosterCanvas", Cam::Roster, BG::RoomBackground, true},
         "RosterBackButton",
         menu},
        {"details",
         {"GlimmetsButton", "DetailsButton"},
         {false, "DetailsCanvas", Cam::DetailsPanel, BG::RoomBackground, true},
         "DetailsBackButton",
         {false, "RosterCanvas", Cam::Roster, BG::RoomBackground, true}},
        {"trophy road",
         {"TrophyRoadButton"},
         {false, "TrophyRoad", Cam::TrophyRoad, BG::PatternedBackground, false},
         "TrophyRoadBackButton",
         menu},
        {"quests",
         {"QuestsButton"},
         {false, "QuestsCanvas", Cam::MainMenu, BG::PatternedBackground, false},
         "QuestsBackButton",
         menu},
        {"settings",
         {"SettingsButton"},
         {false, "SettingsCanvas", Cam::MainMenu, BG::PatternedBackground, true},
         "SettingsBackButton",
         menu},
        {"profile",
         {"ProfileWidget"},
         {false, "ProfileInfoCanvas", Cam::MainMenu, BG::PatternedBackground, false},
         "ProfileExitButton",
         menu},
        {"feedback",
         {"FeedbackButton"},
         {true, "FeedbackCanvas", Cam::MainMenu, BG::RoomBackground, true},
         "FeedbackExitButton",
         menu},
    };
    for (const Transition& transition : transitions) {
        // A new world for each row makes it start from the main menu, so a screen that closed
        // badly cannot affect the rows after it.
        LobbyWorld lobby;
        lobby.Start();
        for (const char* button : transition.open)
            Click(lobby, button);
        ExpectView(lobby, transition.opened, std::string(transition.name) + " opened");
        Click(lobby, transition.close);
        ExpectView(lobby, transition.closed, std::string(transition.name) + " closed");
        // Comparing with a std::string compares the text and not the pointers. The details row is
        // left out of this check; its closing is judged by the closed view alone, which wants
        // RosterCanvas on and the roster camera live.
        if (transition.opened.screen != std::string("DetailsCanvas")) {
            EXPECT_FALSE(Active(lobby, transition.opened.screen)) << transition.name;
        }
        // The log is counted from the world's beginning, so a warning or error during the start
        // fails the row as well as one from the taps.
        EXPECT_EQ(lobby.world.log().Count(engine::LogLevel::Warning) +
                      lobby.world.log().Count(engine::LogLevel::Error),
                  0)
            << transition.name;
    }
}

TEST(LobbyStartTest, TheBattleButtonTakesTheSelectedCreatureToTheWaitingRoomOnce) {
    LobbyWorld lobby;
    lobby.Start();
    // The battle button's centre, tapped on the screen.
    lobby.Tap({960 + 760, 540 - 420});
    // The start-up's own scene load is the first recorded request and the tap's is the second, so
    // back() is the one to inspect. Exactly two also shows that one tap asks for one load.
    ASSERT_EQ(lobby.sceneRequests.size(), 2u);
    const SceneLoadEventData& request = lobby.sceneRequests.back();
    EXPECT_EQ(request.type, SceneTypes::PvPWaitingRoom);
    EXPECT_EQ(request.action, LoadSceneAction::KillAll);
    EXPECT_TRUE(request.skipLoadingScene);
    EXPECT_FALSE(request.callback);
    // Both values come from the default profile: Bubo is the entry with IsSelected 1, and
    // lastPlayedGameMode 7 is Deathmatch.
    EXPECT_EQ(PvpPersistentSceneData::SelectedGlimmetAssetCode, "Bubo");
    ASSERT_TRUE(PvpPersistentSceneData::SelectedMode);
    EXPECT_EQ(PvpPersistentSceneData::SelectedMode->GameModeType, GameModeType::Deathmatch);
    // The button is locked once the request is out, which keeps a second tap from asking for the
    // waiting room again.
    EXPECT_FALSE(testing::Interactable(lobby, "BattleButton"));
}

TEST(LobbyStartTest, FeedbackIsSentAsTypedAndKeptWhenItFails) {
    LobbyWorld lobby;
    lobby.Start();
    auto& feedback = *lobby.Lobby().FeedbackController;
    Click(lobby, "FeedbackButton");
    auto& input = *lobby.Object("FeedbackInput").GetComponent<engine::TextInput>();

    Click(lobby, "FeedbackSubmitButton");  // nothing typed: nothing sent
    EXPECT_TRUE(lobby.RequestsTo("/v1/user/feedback").empty());
    EXPECT_TRUE(testing::Interactable(lobby, "FeedbackSubmitButton"));

    // Two spaces are not empty, so this text is sent, and the form field below must hold both
    // spaces: the input is not trimmed.
    input.SetText("  ");
    // The refusal has to be scripted before the click, because the click also runs a frame in
    // which the request can be answered.
    lobby.Fail("/v1/user/feedback");
    Click(lobby, "FeedbackSubmitButton");
    auto sent = lobby.RequestsTo("/v1/user/feedback");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(LobbyWorld::Form(sent[0]), (platform::FormFields{{"ft", "1"}, {"d", "  "}}));
    lobby.Settle();
    EXPECT_EQ(input.text(), "  ");  // a failed send keeps the text for another try
    EXPECT_TRUE(Active(lobby, "FeedbackFailed"));
    // One second is longer than the 0.8 s for which the result message keeps the form open, so the
    // form has closed itself by the next line.
    lobby.world.Step(1.0);
    EXPECT_FALSE(Active(lobby, "FeedbackCanvas"));

    // Reopening must not clear the input: the text of the failed send is still there and can be
    // sent again without typing.
    feedback.Activate();
    EXPECT_EQ(input.text(), "  ");
    lobby.Reply("/v1/user/feedback", nlohmann::json::object());
    Click(lobby, "FeedbackSubmitButton");
    lobby.Settle();
    // Just a successful send empties the input, in contrast to the refused one above.
    EXPECT_EQ(input.text(), "");
    EXPECT_TRUE(Active(lobby, "FeedbackCompleted"));
}

TEST(LobbyStartTest, ANewFeedbackMessageEndsTheOneBeforeIt) {
    LobbyWorld lobby;
    lobby.Start();
    auto& feedback = *lobby.Lobby().FeedbackController;
    feedback.Activate();
    feedback.ShowFeedback(false);
    // Timeline: the failure message begins at 0 s and the success message at 0.5 s. At 1.0 s the
    // first one's closing time of 0.8 s has passed, yet the form must still be open. At 1.5 s the
    // second message has run for 1.0 s, past its own 0.8 s, and the form must be closed.
    lobby.world.Step(0.5);
    feedback.Activate();
    feedback.ShowFeedback(true);
    // The first message's sequence would have closed the form 0.8 s after it began.
    lobby.world.Step(0.5);
    EXPECT_TRUE(Active(lobby, "FeedbackCanvas"));
    EXPECT_TRUE(Active(lobby, "FeedbackCompleted"));
    lobby.world.Step(0.5);
    EXPECT_FALSE(Active(lobby, "FeedbackCanvas"));
}

}  // namespace
}  // namespace Glimmets
