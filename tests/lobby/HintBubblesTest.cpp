/*
 * Checks when the lobby's hint bubbles appear and that each one seen is remembered in the player
 * preferences under its own id. The tests move between screens by clicking, enter the lobby anew
 * or change a bubble by hand, then compare what is visible with what was stored. The stored mark
 * is what keeps a bubble from showing again after the lobby is rebuilt.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "foundation/events/FoundationEvents.h"
#include "lobby/hints/MiniDescriptionController.h"
#include "lobby/roster/GlimmetSelection.h"
#include "tests/lobby/LobbySupport.h"

namespace Glimmets {
namespace {

using testing::Click;
using testing::LobbyWorld;

// The id names both the scene object, after "Hint_", and the preference key, so one string serves
// both checks.
MiniDescriptionController& Bubble(LobbyWorld& lobby, const std::string& id) {
    return *lobby.Object("Hint_" + id).GetComponent<MiniDescriptionController>();
}

bool Shown(LobbyWorld& lobby, const std::string& id) {
    return Bubble(lobby, id).baseObje->activeSelf();
}

constexpr const char* kBattle = "MiniDescription_MainMenu_Battle";
constexpr const char* kGlimmets = "MiniDescription_MainMenu_Glimmets";

// Leaves the lobby for the lobby again, as the end screen's base button does.
void EnterAgain(LobbyWorld& lobby) {
    // Queued before the scene change, because the new lobby loads the profile again.
    lobby.ReplyProfile();
    FindService<LoadSceneEvent>()->Fire(
        {SceneTypes::PvP_Base, LoadSceneAction::KillAll, nullptr, false});
    // Kept only to compare addresses; the old lobby goes away during the loop, so it must not be
    // used through this pointer.
    auto* before = &lobby.Lobby();
    // Gives up after 1200 frames, 20 seconds at 60 a second. Between the scenes the service may be
    // missing, hence the null check.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        lobby.world.Frame();
        auto* now = FindService<PvPBaseSceneControllerService>();
        if (now && now != before && lobby.LobbyLoaded())
            break;
    }
    lobby.Settle();
}

TEST(HintBubblesTest, EachBubbleShowsOnceAcrossLobbyEntriesTheNextUnseenOneAfterIt) {
    LobbyWorld lobby;
    lobby.Start();
    EXPECT_TRUE(Shown(lobby, kBattle));
    EXPECT_FALSE(Shown(lobby, kGlimmets));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kBattle), 1);

    Click(lobby, "GlimmetsButton");  // closing the main menu hides its bubble
    EXPECT_FALSE(Shown(lobby, kBattle));
    Click(lobby, "RosterHomeButton");
    EXPECT_FALSE(Shown(lobby, kBattle));
    EXPECT_TRUE(Shown(lobby, kGlimmets));

    EnterAgain(lobby);
    EXPECT_FALSE(Shown(lobby, kBattle));
    EXPECT_FALSE(Shown(lobby, kGlimmets));
    // The first two are marked as seen, so the new lobby moves on to the third.
    EXPECT_TRUE(Shown(lobby, "MiniDescription_MainMenu_Modes"));
}

TEST(HintBubblesTest, TheMainMenuPassesOverABubbleWhoseObjectIsOff) {
    LobbyWorld lobby;
    lobby.Start();
    Click(lobby, "ModesButton");
    // Switched off while the modes screen is open, so the choice made on returning to the main
    // menu meets it.
    lobby.Object("Hint_" + std::string(kGlimmets)).SetActive(false);
    engine::PlayerPrefs::SetInt(kBattle, 1);
    Click(lobby, "ModesBackButton");
    EXPECT_FALSE(Shown(lobby, kGlimmets));
    // Being passed over does not count as seen, so this bubble can still show later.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kGlimmets), 0);
    EXPECT_TRUE(Shown(lobby, "MiniDescription_MainMenu_Modes"));
}

TEST(HintBubblesTest, TheSwipeHintGoesWithASidewaysSwipeAndABubbleWithoutInfoNeverShows) {
    LobbyWorld lobby;
    lobby.Start();
    Click(lobby, "GlimmetsButton");
    const char* swipe = "MiniDescription_Roster_Swipe";
    EXPECT_TRUE(Shown(lobby, swipe));
    lobby.Drag({960, 300}, {960, 340}, 4);  // upwards: no sideways swipe
    EXPECT_TRUE(Shown(lobby, swipe));
    lobby.Drag({960, 300}, {959, 300}, 2);  // half a pixel a frame sideways
    EXPECT_FALSE(Shown(lobby, swipe));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(swipe), 1);

    MiniDescriptionController& bare = Bubble(lobby, "MiniDescription_Roster_Details");
    // Without its info the bubble neither appears nor leaves a mark, even when shown directly.
    bare.info.reset();
    bare.Show();
    EXPECT_FALSE(bare.baseObje->activeSelf());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("MiniDescription_Roster_Details"));
}

}  // namespace
}  // namespace Glimmets
