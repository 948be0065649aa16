/*
 * Checks how the lobby picks, highlights and applies a game mode, and the popup that describes a
 * mode the first time. The profile scripted by LobbyWorld decides which cards are playable and
 * which mode is selected at the start. Tapping a card moves just the highlight; the apply button
 * copies it to PvpPersistentSceneData::SelectedMode, to the label on the modes button and to the
 * local profile. Tests that need another profile edit it before Start, or script a new reply and
 * fire the refresh event afterwards.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/ui/TextLabel.h"
#include "foundation/events/FoundationEvents.h"
#include "lobby/modes/GameModeSelectionButton.h"
#include "lobby/modes/ModeDescriptionCanvasController.h"
#include "lobby/modes/ModeSelectionController.h"
#include "online/data/PvpPersistentSceneData.h"
#include "online/user/UserDataService.h"
#include "tests/lobby/LobbySupport.h"

namespace Glimmets {
namespace {

using testing::Click;
using testing::LobbyWorld;
using testing::Params;

ModeSelectionController& Modes(LobbyWorld& lobby) {
    return *lobby.Lobby().ModeSelectionController;
}

// Looks a card up by mode type and throws if there is none, so callers can use the reference at
// once. The tests compare its address with HighlightedCard(), so it must return the controller's
// own card and not a copy.
GameModeSelectionButton& Card(LobbyWorld& lobby, GameModeType type) {
    for (const auto& card : Modes(lobby).Cards())
        if (card->GameModeData.GameMode.GameModeType == type)
            return *card;
    throw std::logic_error("no card");
}

std::string ModesButtonText(LobbyWorld& lobby) {
    return lobby.Object("ModeName").GetComponent<engine::TextLabel>()->text();
}

GameModeType Selected() {
    const auto& mode = PvpPersistentSceneData::SelectedMode;
    // EXPECT does not end the function, so the return below still has to cope with an empty
    // selection. It gives a default mode type instead of reading the empty optional.
    EXPECT_TRUE(mode);
    return mode ? mode->GameModeType : GameModeType{};
}

TEST(ModeSelectionTest, CardsFollowTheCatalogueAndOnlyOwnedModesArePlayable) {
    LobbyWorld lobby;
    lobby.Start();
    std::vector<GameModeType> types;
    for (const auto& card : Modes(lobby).Cards()) {
        types.push_back(card->GameModeData.GameMode.GameModeType);
        // The default profile owns modes 6 and 7, which are Duel and Deathmatch. The other five
        // cards are still listed but cannot be selected, and they show the text about unlocking.
        bool owned = card->GameModeData.GameMode.GameModeType == GameModeType::Duel ||
                     card->GameModeData.GameMode.GameModeType == GameModeType::Deathmatch;
        EXPECT_EQ(card->IsSelectable(), owned);
        EXPECT_EQ(card->_unlocksViaFameRoadText->activeSelf(), !owned);
    }
    EXPECT_EQ(types, (std::vector<GameModeType>{GameModeType::Duel, GameModeType::Deathmatch,
                                                GameModeType::Wanted, GameModeType::Contagion,
                                                GameModeType::TreasureHunt, GameModeType::Team,
                                                GameModeType::Shootout}));
    // Deathmatch comes from lastPlayedGameMode 7 in the profile. It is the second card, so this
    // also shows that the first owned card is not simply taken.
    EXPECT_EQ(ModesButtonText(lobby), "Deathmatch");
    EXPECT_EQ(Selected(), GameModeType::Deathmatch);
}

TEST(ModeSelectionTest, ApplyingAModeMakesItTheBattlesAndLeavingWithoutApplyingKeepsTheOld) {
    LobbyWorld lobby;
    lobby.Start();
    // Drops the events of the start, so the list compared at the end begins with the first tap on
    // the modes button.
    lobby.ClearEvents();
    Click(lobby, "ModesButton");
    EXPECT_EQ(Modes(lobby).HighlightedCard(), &Card(lobby, GameModeType::Deathmatch));
    Card(lobby, GameModeType::Duel)._button->Click();
    Card(lobby, GameModeType::Duel)._button->Click();  // the highlighted card again: nothing
    // Leaving without applying throws the highlight away. On the second visit the tap on Duel logs
    // a change again, which it would not do if Duel were still highlighted.
    Click(lobby, "ModesBackButton");
    EXPECT_EQ(Selected(), GameModeType::Deathmatch);
    EXPECT_EQ(ModesButtonText(lobby), "Deathmatch");

    Click(lobby, "ModesButton");
    Card(lobby, GameModeType::Duel)._button->Click();
    Click(lobby, "ApplyModeButton");
    EXPECT_EQ(Selected(), GameModeType::Duel);
    EXPECT_EQ(ModesButtonText(lobby), "Duel");
    auto* userData = FindService<UserDataService>();
    // Applying also writes the mode's id, 6 for Duel, into the profile held in memory. No profile
    // refresh is scripted here, so the value cannot have come from the backend.
    EXPECT_EQ(userData->userData.profileData->user->lastPlayedGameMode, 6);

    using P = std::vector<std::pair<std::string, std::string>>;
    // Params leaves out the event name and the global parameters, so the events compare by their
    // own data. The first visit has a single selection change although Duel was clicked twice.
    std::vector<std::pair<std::string, P>> events;
    for (const auto& event : lobby.analytics)
        events.emplace_back(event.GetEventName(), Params(event));
    EXPECT_EQ(events, (std::vector<std::pair<std::string, P>>{
                          {"mode_selection_enter", {}},
                          {"game_mode_selection_change", {{"mode_name", "Duel"}}},
                          {"mode_selection_exit", {}},
                          {"mode_selection_enter", {}},
                          {"game_mode_selection_change", {{"mode_name", "Duel"}}},
                          {"game_mode_selection_apply", {{"mode_name", "Duel"}}},
                          {"mode_selection_exit", {}},
                      }));
}

TEST(ModeSelectionTest, AnAppliedModeOutlivesAProfileRefresh) {
    LobbyWorld lobby;
    lobby.Start();
    Click(lobby, "ModesButton");
    Card(lobby, GameModeType::Duel)._button->Click();
    Click(lobby, "ApplyModeButton");

    // A refresh (after an upgrade, say) brings the profile that still names Deathmatch.
    lobby.ReplyProfile();
    // The reply is scripted first, because this event makes the client request the profile. The id
    // matches the signed-in user's hashId in the default profile.
    FindService<UserProfileDataRequiredEvent>()->Fire("H1");
    lobby.Settle();
    // The third request, after the start-up's and the lobby entry's, proves that the refresh
    // really went out. Without this check the test would also pass if the event did nothing.
    EXPECT_EQ(lobby.RequestsTo("/v2/user/profile").size(), 3u);
    EXPECT_EQ(Selected(), GameModeType::Duel);
    EXPECT_EQ(ModesButtonText(lobby), "Duel");
    Click(lobby, "ModesButton");
    EXPECT_EQ(Modes(lobby).HighlightedCard(), &Card(lobby, GameModeType::Duel));
}

TEST(ModeSelectionTest, AnUnknownLastPlayedModeFallsBackToTheFirstOwnedCatalogueMode) {
    LobbyWorld lobby;
    // The edits have to come before Start, which turns the profile into reply text. Mode 99 is not
    // among the owned ones, so the last played mode cannot be used.
    lobby.profile["user"]["lastPlayedGameMode"] = 99;
    lobby.profile["userGameModes"] = {{{"Id", 9}}, {{"Id", 8}}};
    lobby.Start();
    // Duel and Deathmatch stand before Wanted in the card order, but this profile no longer owns
    // ids 6 and 7, so the fallback has to pass over them.
    EXPECT_EQ(Selected(), GameModeType::Wanted);
    EXPECT_EQ(ModesButtonText(lobby), "Wanted");
    Click(lobby, "ModesButton");
    EXPECT_EQ(Modes(lobby).HighlightedCard(), &Card(lobby, GameModeType::Wanted));
}

TEST(ModeSelectionTest, TheRandomPickLandsOnPlayableCardsOnlyAndNowhereWithoutAny) {
    LobbyWorld lobby;
    // Three playable cards among seven, with the last, Shootout, apart from the other two, so a
    // pick that ignores ownership or stops early in the list would show.
    lobby.profile["userGameModes"] = {{{"Id", 6}}, {{"Id", 7}}, {{"Id", 12}}};
    lobby.Start();
    // A fixed seed makes the picks the same on each run. It is set after Start, so random draws
    // during loading do not shift them.
    engine::Random::InitState(7);
    Click(lobby, "ModesButton");
    std::set<GameModeType> landed;
    for (int i = 0; i < 60; ++i) {
        Click(lobby, "RandomModeButton");
        landed.insert(Modes(lobby).HighlightedCard()->GameModeData.GameMode.GameModeType);
    }
    EXPECT_EQ(landed, (std::set<GameModeType>{GameModeType::Duel, GameModeType::Deathmatch,
                                              GameModeType::Shootout}));
    // A random pick that lands on the highlighted card logs nothing.
    std::size_t changes = lobby.Events("game_mode_selection_change").size();
    // If each of the 60 picks logged a change, the count would be 60. A smaller count means that
    // at least one pick landed on the card already highlighted and logged nothing.
    EXPECT_LT(changes, 60u);

    // A profile that owns no mode leaves nothing to pick.
    lobby.profile["userGameModes"] = nlohmann::json::array();
    lobby.ReplyProfile();
    FindService<UserProfileDataRequiredEvent>()->Fire("H1");
    lobby.Settle();
    GameModeSelectionButton* before = Modes(lobby).HighlightedCard();
    // Called directly because Click insists on an interactable button. With no playable card the
    // call must return and leave the highlight where it was.
    Modes(lobby).SelectRandom();
    EXPECT_EQ(Modes(lobby).HighlightedCard(), before);
}

TEST(ModeSelectionTest, TheFirstTimeDescriptionShowsOncePerModeOnTheDevice) {
    LobbyWorld lobby;
    lobby.Start();
    auto& popup = lobby.Find<ModeDescriptionCanvasController>();
    bool showable = false;
    // showable is an output of Show: it tells the caller whether the popup opened. It starts as
    // false, so the true below must have been written by Show.
    popup.Show(GameModeType::Wanted, showable);
    EXPECT_TRUE(showable);
    EXPECT_TRUE(popup.baseObje->activeSelf());
    EXPECT_EQ(popup.modeName->text(), "Wanted");
    // The first-time popup hides the continue button, while ForceShow below turns it on.
    EXPECT_FALSE(popup.continueButton->activeSelf());
    popup.Hide();
    // The first Show has recorded Wanted as seen, so this one reports false and leaves the popup
    // closed even though Hide came in between.
    popup.Show(GameModeType::Wanted, showable);
    EXPECT_FALSE(showable);
    EXPECT_FALSE(popup.baseObje->activeSelf());
    // ForceShow ignores that record and opens the description again.
    popup.ForceShow(GameModeType::Wanted);
    EXPECT_TRUE(popup.baseObje->activeSelf());
    EXPECT_TRUE(popup.continueButton->activeSelf());
    // Duel has not been shown yet, so here the missing description alone is the reason for
    // refusing. The popup is still open from ForceShow, so Show must also close it when it has
    // nothing to display.
    popup.GameModeInfos.clear();
    popup.Show(GameModeType::Duel, showable);
    EXPECT_FALSE(showable);
    EXPECT_FALSE(popup.baseObje->activeSelf());
}

}  // namespace
}  // namespace Glimmets
