/*
 * Plays the lobby inside a LobbyWorld with scripted backend replies and checks how the profile
 * panel, the username panel and the services behind them react to clicks and answers. Changes to
 * lobby.profile go in before Start, which loads the lobby from it. Rename replies are scripted
 * before the submit click that needs them, and Settle then lets the answer arrive before labels,
 * preferences and events are read.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/TextLabel.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/popups/PopupManager.h"
#include "lobby/profile/ProfileInfoGUI.h"
#include "online/currency/CurrencyService.h"
#include "online/profile/ProfileService.h"
#include "online/user/UserDataService.h"
#include "tests/lobby/LobbySupport.h"

namespace Glimmets {
namespace {

using testing::Active;
using testing::Click;
using testing::Interactable;
using testing::Label;
using testing::LobbyWorld;
using testing::Params;

// The object must exist and carry an Image, since the component is dereferenced without a check.
std::string Sprite(LobbyWorld& lobby, const std::string& name) {
    return lobby.Object(name).GetComponent<engine::Image>()->sprite();
}

Profile::ProfileService& Profiles() {
    return *FindService<UserDataService>()->ProfileService;
}

void Type(LobbyWorld& lobby, const std::string& text) {
    lobby.Object("UsernameInput").GetComponent<engine::TextInput>()->SetText(text);
}

// Markup in a name must not act as tags in a label, so the widget and the opened panel are both
// compared with the escaped form.
TEST(ProfileTest, ThePanelShowsTheProfileWithTheNameAsPlainText) {
    LobbyWorld lobby;
    lobby.profile["user"]["username"] = "<b>Bo</b>";
    lobby.Start();
    const std::string escaped = engine::TextLabel::Escape("<b>Bo</b>");
    EXPECT_EQ(Label(lobby, "Username"), escaped);
    EXPECT_EQ(Sprite(lobby, "ProfilePicture"), "ProfilePicture_Default");
    Click(lobby, "ProfileWidget");
    EXPECT_EQ(Label(lobby, "ProfileUsername"), escaped);
    EXPECT_EQ(Label(lobby, "MostPlayedGlimmetName"), "Bubo");
    EXPECT_EQ(Sprite(lobby, "MostPlayedGlimmetImage"), "Bubo_Profile");
    EXPECT_EQ(Label(lobby, "FirstRankCount"), "1");
    EXPECT_EQ(Label(lobby, "TotalBattleCount"), "5");
    EXPECT_EQ(Label(lobby, "TotalKillCount"), "9");
    EXPECT_EQ(Label(lobby, "HighestKillStreak"), "3");
    EXPECT_EQ(Label(lobby, "LongestWinStreak"), "2");
    EXPECT_EQ(Label(lobby, "TotalFame"), "40");
    EXPECT_EQ(Profiles().ActiveProfileInfoGUI.Get(), &lobby.Find<Profile::ProfileInfoGUI>());
}

TEST(ProfileTest, AMostPlayedCreatureTheCatalogueLacksShowsThePlaceholder) {
    LobbyWorld lobby;
    // No catalogue entry has id 99, so neither name nor picture can be looked up; the panel still
    // has to open.
    lobby.profile["mostPlayedGlimmyId"] = 99;
    lobby.Start();
    Click(lobby, "ProfileWidget");
    EXPECT_EQ(Label(lobby, "MostPlayedGlimmetName"), "-");
    EXPECT_EQ(Sprite(lobby, "MostPlayedGlimmetImage"), "Glimmet_Unknown_Profile");
    EXPECT_TRUE(Active(lobby, "ProfileInfoCanvas"));
}

TEST(ProfileTest, NamesOfOneToEightCharactersNotAllBlankAreSentAsTyped) {
    // Spaces count as characters but may not be the whole name, and nothing is trimmed: " ab" goes
    // out with its leading space. The last name is five four-byte UTF-8 sequences, and its refusal
    // shows that the limit does not count code points.
    const struct {
        const char* name;
        bool sent;
    } cases[] = {
        {"Eightchr", true},
        {"Ninechars", false},
        {"   ", false},
        {" ab", true},
        {"", false},
        {"\xc3\xa9t\xc3\xa9", true},
        {"\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new lobby per case keeps one name's pending request and disabled button out of the
        // next case.
        LobbyWorld lobby;
        lobby.Start();
        Click(lobby, "ProfileWidget");
        Click(lobby, "ChangeUsernameButton");
        // Drops the events of start-up and of opening the panels, so the single submit event
        // counted later belongs to this click.
        lobby.ClearEvents();
        Type(lobby, c.name);
        Click(lobby, "UsernameSubmitButton");
        auto sent = lobby.RequestsTo("/v1/user/update/username");
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(LobbyWorld::Form(sent[0]), (platform::FormFields{{"un", c.name}}));
            // The answer has not been settled yet, so the request is still open and the button
            // stays locked against a second submit.
            EXPECT_FALSE(Interactable(lobby, "UsernameSubmitButton"));
        } else {
            // A refused name sends no request but still reports the attempt, with both flags
            // False.
            auto submits = lobby.Events("username_change_submit");
            ASSERT_EQ(submits.size(), 1u);
            EXPECT_EQ(Params(submits[0]),
                      (std::vector<std::pair<std::string, std::string>>{
                          {"is_naming_conditions_met", "False"}, {"is_Success", "False"}}));
            lobby.world.Step(0.3);
            EXPECT_GT(lobby.Object("UsernameRuleFail").transform().localScale().x, 0.9f);
        }
    }
}

TEST(ProfileTest, AFirstRenameFromTheMainMenuClosesThePanelForGood) {
    LobbyWorld lobby;
    // Has to come before Start: a stored 0 makes the lobby open on the username panel in place of
    // the main menu.
    engine::PlayerPrefs::SetInt("IsUsernameChanged", 0);
    lobby.Start();
    EXPECT_TRUE(Active(lobby, "UsernameCanvas"));
    EXPECT_FALSE(Active(lobby, "MainMenuCanvas"));
    EXPECT_FALSE(Active(lobby, "LobbyGlimmets"));

    Type(lobby, "Nova");
    // The first try is answered with 409. The panel has to stay open with its button usable again
    // and the preference still 0, so that the player can retry.
    lobby.Fail("/v1/user/update/username", 409);
    Click(lobby, "UsernameSubmitButton");
    lobby.Settle();
    lobby.world.Step(0.5);
    EXPECT_TRUE(Active(lobby, "UsernameCanvas"));
    EXPECT_TRUE(Interactable(lobby, "UsernameSubmitButton"));
    EXPECT_TRUE(FindService<PopupManager>()->IsOpen("GeneralFailedPopupPanel"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsUsernameChanged"), 0);
    FindService<PopupManager>()->HideAll();

    lobby.Reply("/v1/user/update/username", nlohmann::json::object());
    Click(lobby, "UsernameSubmitButton");
    lobby.Settle();
    EXPECT_FALSE(Active(lobby, "UsernameCanvas"));
    EXPECT_TRUE(Active(lobby, "MainMenuCanvas"));
    EXPECT_TRUE(Active(lobby, "LobbyGlimmets"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsUsernameChanged"), 1);
    EXPECT_EQ(FindService<UserDataService>()->userData.profileData->user->username, "Nova");
    EXPECT_EQ(Label(lobby, "Username"), "Nova");
    // Two tries give two events in order. The name passed the naming rules both times, so the
    // events differ in is_Success alone.
    std::vector<std::vector<std::pair<std::string, std::string>>> submits;
    for (const auto& event : lobby.Events("username_change_submit"))
        submits.push_back(Params(event));
    EXPECT_EQ(submits,
              (decltype(submits){{{"is_naming_conditions_met", "True"}, {"is_Success", "False"}},
                                 {{"is_naming_conditions_met", "True"}, {"is_Success", "True"}}}));

    // Coming back to the main menu must not reopen the username panel now that the preference is
    // 1.
    Click(lobby, "ModesButton");
    Click(lobby, "ModesBackButton");
    EXPECT_FALSE(Active(lobby, "UsernameCanvas"));
}

// A rename started from the profile panel returns there, not to the main menu, and the panel has
// to show the new name without another click.
TEST(ProfileTest, ARenameFromTheProfilePanelRefreshesThePanel) {
    LobbyWorld lobby;
    lobby.Start();
    Click(lobby, "ProfileWidget");
    Click(lobby, "ChangeUsernameButton");
    Type(lobby, "Nova");
    lobby.Reply("/v1/user/update/username", nlohmann::json::object());
    Click(lobby, "UsernameSubmitButton");
    lobby.Settle();
    EXPECT_FALSE(Active(lobby, "UsernameCanvas"));
    EXPECT_TRUE(Active(lobby, "ProfileInfoCanvas"));
    EXPECT_EQ(Label(lobby, "ProfileUsername"), "Nova");
    EXPECT_FALSE(Active(lobby, "MainMenuCanvas"));
}

class StubPanel : public Currency::CurrencyPanel {
public:
    void AnimateAllToUserData() override {}
};

TEST(ProfileTest, TheStartUpServicesLetGoOfTheLobbysWidgetsWhenTheLobbyGoes) {
    LobbyWorld lobby;
    lobby.Start();
    Click(lobby, "ProfileWidget");
    auto& currency = *FindService<UserDataService>()->CurrencyService;
    // Placed on a lobby object so that it is destroyed with the scene, which is what should empty
    // the service's handle.
    currency.SetCurrencyPanel(&lobby.Object("MainMenuCanvas").AddComponent<StubPanel>());
    // Without these two checks the later ones could pass on handles that had not been set at all.
    ASSERT_TRUE(Profiles().ActiveProfile);
    ASSERT_TRUE(Profiles().ActiveProfileInfoGUI);

    FindService<LoadSceneEvent>()->Fire(
        {SceneTypes::PvPWaitingRoom, LoadSceneAction::KillAll, nullptr, true});
    lobby.world.Step(1.0);
    ASSERT_EQ(lobby.world.engine().scenes().GetSceneByName("PvP_Base"), nullptr);
    EXPECT_FALSE(Profiles().ActiveProfile);
    EXPECT_FALSE(Profiles().ActiveProfileInfoGUI);
    EXPECT_FALSE(currency.CurrencyPanelController);
    // A profile reply in the next scene only stores the name.
    lobby.profile["user"]["username"] = "Later";
    lobby.ReplyProfile();
    FindService<UserProfileDataRequiredEvent>()->Fire("H1");
    lobby.Settle();
    EXPECT_EQ(Profiles().Username, "Later");
}

}  // namespace
}  // namespace Glimmets
