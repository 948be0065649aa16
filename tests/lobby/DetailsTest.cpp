/*
 * Runs the creature details screen inside a whole lobby and checks its labels, bars and upgrade
 * button against the scripted profile. Most tests open the details by clicking through the roster,
 * then click upgrade and step time until the scripted replies arrive. An accepted upgrade leads to
 * an animation, a fresh profile request and one redraw of the currency panel; a refused one leads
 * to a popup. The last test needs no lobby and feeds a stat bar directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "foundation/popups/PopupManager.h"
#include "lobby/details/GlimmetDetails.h"
#include "lobby/details/GlimmetStatIndicator.h"
#include "lobby/details/SkillDetails.h"
#include "lobby/roster/BaseSceneGlimmet.h"
#include "lobby/roster/GlimmetSelection.h"
#include "online/currency/CurrencyService.h"
#include "online/user/UserDataService.h"
#include "tests/lobby/LobbySupport.h"

namespace Glimmets {
namespace {

using testing::Click;
using testing::Interactable;
using testing::Label;
using testing::LobbyWorld;
using testing::Params;

// Reads the slider's position, a share from 0 to 1, not the number printed beside it.
float Bar(LobbyWorld& lobby, const std::string& name) {
    return lobby.Object(name).GetComponent<engine::Slider>()->value();
}

// Counts the redraws the details ask of the currency panel.
class CountingPanel : public Currency::CurrencyPanel {
public:
    void AnimateAllToUserData() override { ++redraws; }
    int redraws = 0;
};

// The panel replaces the one the currency service redraws, so it has to be added after Start, when
// the service can be found, and before the upgrade whose redraws are counted.
CountingPanel& AddPanel(LobbyWorld& lobby) {
    auto& panel = lobby.Object("MainMenuCanvas").AddComponent<CountingPanel>();
    FindService<UserDataService>()->CurrencyService->SetCurrencyPanel(&panel);
    return panel;
}

// The details show the creature hovered in the roster, so the index decides which one opens. The
// lobby must be on its main menu when this is called.
void OpenDetails(LobbyWorld& lobby, int index) {
    Click(lobby, "GlimmetsButton");
    lobby.Lobby().GlimmetSelection->HoveringOnItem(index);
    Click(lobby, "DetailsButton");
}

// Returns the model of whichever creature is selected, so call it only while Bubo is the
// selection.
BaseSceneGlimmet& Bubo(LobbyWorld& lobby) {
    return *lobby.Lobby().GlimmetSelection->SelectedGlimmet->BaseSceneGlimmet;
}

bool Evolving(LobbyWorld& lobby) {
    return Bubo(lobby)._animationPlayer->IsPlaying("Evolution");
}

// The expected numbers come from the lobby's default profile, in which this creature is at level
// 2.
TEST(DetailsTest, AnOwnedCreatureShowsItsLevelTheNextLevelsGainAndItsCosts) {
    LobbyWorld lobby;
    lobby.Start();
    OpenDetails(lobby, 0);
    EXPECT_EQ(Label(lobby, "DetailsGlimmetName"), "Bubo");
    EXPECT_EQ(Label(lobby, "DetailsGlimmetType"), "Attacker");
    EXPECT_EQ(Label(lobby, "DetailsLevel"), "LEVEL 2");
    // Level 2: attacks 120, 120, 121 (mean 120), health 1200; level 3: mean 130, health 1300.
    EXPECT_EQ(Label(lobby, "AttackBarValue"), "120");
    EXPECT_EQ(Label(lobby, "AttackBarIncrease"), "+10");
    // The attack bar runs to 600, so the current value fills 120 / 600 = 0.2 and the upgraded bar
    // behind it reaches 130 / 600, about 0.217.
    EXPECT_FLOAT_EQ(Bar(lobby, "AttackBarFill"), 120.0f / 600.0f);
    EXPECT_FLOAT_EQ(Bar(lobby, "AttackBarUpgraded"), 130.0f / 600.0f);
    EXPECT_EQ(Label(lobby, "HealthBarValue"), "1200");
    EXPECT_EQ(Label(lobby, "HealthBarIncrease"), "+100");
    EXPECT_EQ(Label(lobby, "UpgradeCoinCost"), "200");
    EXPECT_EQ(Label(lobby, "UpgradeDnaCost"), "40");
    EXPECT_TRUE(Interactable(lobby, "UpgradeButton"));

    Click(lobby, "SkillInfoButton");
    EXPECT_EQ(Label(lobby, "SkillRow1Name"), "CRYSTAL ARROWS");
    // The rows show each attack's own damage, 120 and 121, while the total further down shows the
    // mean.
    EXPECT_EQ(Label(lobby, "SkillRow1Damage"), "120");
    EXPECT_EQ(Label(lobby, "SkillRow3Damage"), "121");
    EXPECT_EQ(Label(lobby, "SkillRow1Range"), "Normal");
    EXPECT_EQ(Label(lobby, "SkillRow1Cooldown"), "VeryFast");
    EXPECT_EQ(Label(lobby, "SkillDetailsHealth"), "1200");
    EXPECT_EQ(Label(lobby, "SkillDetailsDamage"), "120");
    Click(lobby, "SkillDetailsExitButton");
    EXPECT_FALSE(testing::Active(lobby, "SkillDetails"));

    // A skill button plays that skill on the model, both as animation and as particles.
    Click(lobby, "SkillButton2");
    EXPECT_TRUE(Bubo(lobby)._animationPlayer->IsPlaying("PrimarySkill"));
    EXPECT_TRUE(Bubo(lobby)._primarySkillParticle->isPlaying());
}

TEST(DetailsTest, MaximumLevelLockedCreaturesAndShortBalancesCannotUpgrade) {
    struct Case {
        const char* name;
        int index;
        bool maxLevel;
        int coin, dna;
        const char* coinCost;
        const char* increase;
    };
    // An upgrade from level 2 costs 200 coins and 40 DNA, so 199 and 39 each miss by one while the
    // other balance is ample. Those two still show the gain; the maximum level and the creature
    // not owned show none.
    const Case cases[] = {
        {"max level", 0, true, 500, 100, "MAX", ""},
        {"not owned", 2, false, 500, 100, "100", ""},
        {"coin short", 0, false, 199, 100, "200", "+10"},
        {"dna short", 0, false, 500, 39, "200", "+10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LobbyWorld lobby;
        // The profile is edited before Start, because the lobby reads it while loading.
        lobby.profile["userGlimmets"][0]["IsMaxGlimmyLevel"] = c.maxLevel;
        lobby.profile["userBalance"]["Coin"] = c.coin;
        lobby.profile["userBalance"]["Dna"] = c.dna;
        lobby.Start();
        OpenDetails(lobby, c.index);
        EXPECT_EQ(Label(lobby, "UpgradeCoinCost"), c.coinCost);
        EXPECT_EQ(Label(lobby, "AttackBarIncrease"), c.increase);
        EXPECT_FALSE(Interactable(lobby, "UpgradeButton"));
    }
}

TEST(DetailsTest, AnAcceptedUpgradeAnimatesThenRedrawsEverythingFromTheNewProfile) {
    LobbyWorld lobby;
    lobby.Start();
    CountingPanel& panel = AddPanel(lobby);
    OpenDetails(lobby, 0);
    lobby.ClearEvents();
    // The reply takes half a second, which leaves time to check the screen while the request is
    // pending.
    lobby.http->Script("/v1/glimmy/level/upgrade",
                       {platform::HttpOutcome::Reply, 200, "OK", "{}", 0.5});
    // The refreshed profile holds the new level and what is left after paying: 300 coins and 60
    // DNA. It is queued before the click, so it is ready when the upgrade asks for it.
    lobby.profile["userGlimmets"][0]["Glimmy"] = LobbyWorld::Creature(1, "Bubo", 3);
    lobby.profile["userBalance"]["Coin"] = 300;
    lobby.profile["userBalance"]["Dna"] = 60;
    lobby.ReplyProfile();

    Click(lobby, "UpgradeButton");
    auto requests = lobby.RequestsTo("/v1/glimmy/level/upgrade");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(LobbyWorld::Form(requests[0]), (platform::FormFields{{"p", "1"}}));
    auto clicked = lobby.Events("glimmet_upgrade_clicked");
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(Params(clicked[0]), (std::vector<std::pair<std::string, std::string>>{
                                      {"glimmet_name", "Bubo"}, {"previous_level", "1"}}));
    // The button locks at the click, so a second press cannot send the same upgrade while the
    // first is pending.
    EXPECT_FALSE(Interactable(lobby, "UpgradeButton"));
    EXPECT_FALSE(Evolving(lobby));  // nothing plays before the backend accepted

    // Steps just past the 0.5 second reply, far enough to see the animation start.
    lobby.world.Step(0.6);
    EXPECT_TRUE(Evolving(lobby));
    lobby.Settle();
    // Loading the lobby accounts for two profile requests, as the refused upgrade below shows; the
    // third is the refresh.
    EXPECT_EQ(lobby.RequestsTo("/v2/user/profile").size(), 3u);
    EXPECT_EQ(Label(lobby, "DetailsLevel"), "LEVEL 3");
    EXPECT_EQ(Label(lobby, "UpgradeCoinCost"), "300");
    // 130 is the 120 of level 2 plus the +10 that was announced.
    EXPECT_EQ(Label(lobby, "AttackBarValue"), "130");
    EXPECT_EQ(Label(lobby, "SkillDetailsHealth"), "1300");
    EXPECT_TRUE(Interactable(lobby, "UpgradeButton"));
    EXPECT_EQ(panel.redraws, 1);
    // 300 coins and 60 DNA cover level 3's 300 and 60.
    EXPECT_TRUE(lobby.Lobby().GlimmetSelection->_exclamationMark->activeSelf());
}

TEST(DetailsTest, ARefusedUpgradeShowsTheFailureAndChangesNothing) {
    LobbyWorld lobby;
    lobby.Start();
    OpenDetails(lobby, 0);
    // The failure is scripted after the details are open, so only the upgrade meets it.
    lobby.Fail("/v1/glimmy/level/upgrade");
    Click(lobby, "UpgradeButton");
    lobby.Settle();
    lobby.world.Step(0.5);
    EXPECT_TRUE(FindService<PopupManager>()->IsOpen("GeneralFailedPopupPanel"));
    EXPECT_FALSE(Evolving(lobby));
    EXPECT_EQ(Label(lobby, "DetailsLevel"), "LEVEL 2");
    EXPECT_TRUE(Interactable(lobby, "UpgradeButton"));
    // Still the two requests from loading: a refusal asks for no refresh.
    EXPECT_EQ(lobby.RequestsTo("/v2/user/profile").size(), 2u);
}

TEST(DetailsTest, TwoUpgradesBeforeTheRefreshRedrawOnceForIt) {
    LobbyWorld lobby;
    lobby.Start();
    CountingPanel& panel = AddPanel(lobby);
    OpenDetails(lobby, 0);
    // Scripts one accepted upgrade and one slow profile reply for each click. The 3 second delay
    // far exceeds the 0.2 seconds stepped between the clicks, so the first refresh is still
    // pending at the second one.
    for (int i = 0; i < 2; ++i) {
        lobby.Reply("/v1/glimmy/level/upgrade", nlohmann::json::object());
        lobby.http->Script("/v2/user/profile",
                           {platform::HttpOutcome::Reply, 200, "OK", lobby.profile.dump(), 3.0});
    }
    Click(lobby, "UpgradeButton");
    lobby.world.Step(0.2);
    // Reopening the details recomputes the button from the unchanged data.
    Click(lobby, "DetailsBackButton");
    Click(lobby, "DetailsButton");
    Click(lobby, "UpgradeButton");
    lobby.Settle();
    // Two requests from loading plus one for each upgrade. The panel is still redrawn only once.
    EXPECT_EQ(lobby.RequestsTo("/v2/user/profile").size(), 4u);
    EXPECT_EQ(panel.redraws, 1);
}

TEST(DetailsTest, AStatBarWithEqualEndsIsFullFromItsValueOn) {
    engine::testing::TestWorld world;
    GlimmetStatIndicator bar;
    bar.FillSlider = world.Create("Fill").AddComponent<engine::Slider>();
    bar.UpgradedSlider = world.Create("Upgraded").AddComponent<engine::Slider>();
    // With both ends at 100 the usual share would be 0 / 0. The bar instead counts as full from
    // 100 on and empty below, so 100 gives 1 and 99 gives 0.
    bar.MinValue = bar.MaxValue = 100.0f;
    bar.SetFillBar(100.0f, 99.0f, true);
    EXPECT_EQ(bar.FillSlider->value(), 1.0f);
    EXPECT_EQ(bar.UpgradedSlider->value(), 0.0f);
    EXPECT_FALSE(world.log().Contains(engine::LogLevel::Warning, "not a number"));
    bar.MaxValue = 200.0f;
    // Values outside the range 100 to 200 stop at the ends: 250 would be a share of 1.5 and 50 one
    // of -0.5, but the sliders read 1 and 0.
    bar.SetFillBar(250.0f, 50.0f, false);
    EXPECT_EQ(bar.FillSlider->value(), 1.0f);
    EXPECT_EQ(bar.UpgradedSlider->value(), 0.0f);
}

}  // namespace
}  // namespace Glimmets
