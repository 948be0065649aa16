/*
 * Tests the creature roster in a running lobby: which models are shown, how swiping moves the
 * hovered creature, and when a selection takes hold. The hovered and the selected creature are
 * separate states: a swipe changes the first, and the second follows once the backend has accepted
 * the request. Further tests cover missing profile or catalogue data, and the scale, rotation and
 * upgrade flash of single models.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AssetCatalogue.h"
#include "engine/Engine.h"
#include "engine/ui/TextLabel.h"
#include "foundation/popups/PopupManager.h"
#include "lobby/roster/BaseSceneGlimmet.h"
#include "lobby/roster/BaseSceneGlimmetUpgradeController.h"
#include "lobby/roster/GlimmetRotateController.h"
#include "lobby/roster/GlimmetSelection.h"
#include "lobby/roster/SelectionAllGlimmets.h"
#include "online/data/PvpPersistentSceneData.h"
#include "online/user/UserDataService.h"
#include "tests/lobby/LobbySupport.h"

namespace Glimmets {
namespace {

using testing::Click;
using testing::Interactable;
using testing::Label;
using testing::LobbyWorld;
using testing::Params;

GlimmetSelection& Roster(LobbyWorld& lobby) {
    return *lobby.Lobby().GlimmetSelection;
}

// Yields an empty text when there is no creature or no model, so a failed lookup shows up as a
// mismatch and not as a crash.
std::string Code(const std::optional<SelectionGlimmet>& glimmet) {
    return glimmet && glimmet->BaseSceneGlimmet
               ? glimmet->BaseSceneGlimmet->PersistentData.AssetCode
               : "";
}

// Follows the order of AllGlimmets, so expected lists must be written in row order.
std::vector<std::string> ActiveModels(LobbyWorld& lobby) {
    std::vector<std::string> active;
    for (const auto& glimmet : Roster(lobby).SelectionAllGlimmets->AllGlimmets)
        if (glimmet.BaseSceneGlimmet->gameObject().activeSelf())
            active.push_back(glimmet.BaseSceneGlimmet->PersistentData.AssetCode);
    return active;
}

// Drags the roster's row one creature to the left (the next one comes to the centre).
void SwipeToNext(LobbyWorld& lobby) {
    // The 1.5 s after the drag let the row come to rest before a test reads the hovered creature.
    lobby.Drag({1200, 540}, {800, 540}, 20, 20);
    lobby.world.Step(1.5);
}

// Also moves the world on by half a second, because the popup needs time to open.
bool FailedPopupShown(LobbyWorld& lobby) {
    lobby.world.Step(0.5);
    return FindService<PopupManager>()->IsOpen("GeneralFailedPopupPanel");
}

TEST(RosterTest, TheRowOfModelsShowsOnlyTheSelectedCreatureInTheMainMenu) {
    LobbyWorld lobby;
    lobby.Start();
    auto& all = Roster(lobby).SelectionAllGlimmets->AllGlimmets;
    ASSERT_EQ(all.size(), 8u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].Index, static_cast<int>(i));
        // The default test profile owns the first two creatures in the row, Bubo and DovaDari; the
        // other six must be locked.
        bool owned = i < 2;
        EXPECT_EQ(all[i].BaseSceneGlimmet->Locked(), !owned) << i;
    }
    EXPECT_EQ(Code(Roster(lobby).SelectedGlimmet), "Bubo");
    EXPECT_EQ(ActiveModels(lobby), (std::vector<std::string>{"Bubo"}));
    EXPECT_TRUE(lobby.world.log().Contains("Selected glimmet index = 0"));
    // Bubo (coin 200, DNA 40 for its next level) is upgradeable on 500 coins and 100 DNA.
    EXPECT_TRUE(Roster(lobby)._exclamationMark->activeSelf());
}

TEST(RosterTest, SwipingHoversTheNextCreatureAndALockedOneCannotBeSelected) {
    LobbyWorld lobby;
    lobby.Start();
    Click(lobby, "GlimmetsButton");
    EXPECT_EQ(ActiveModels(lobby).size(), 8u);
    EXPECT_EQ(Code(Roster(lobby).HoveringGlimmet), "Bubo");
    EXPECT_EQ(Label(lobby, "GlimmetLevel"), "LEVEL 2");
    EXPECT_EQ(Label(lobby, "GainedFame"), "40");

    SwipeToNext(lobby);
    EXPECT_EQ(Code(Roster(lobby).HoveringGlimmet), "DovaDari");
    EXPECT_TRUE(lobby.world.log().Contains("Hovering on: 1"));
    EXPECT_TRUE(Interactable(lobby, "RosterSelectButton"));

    SwipeToNext(lobby);
    // Croco is not owned: it shows level 1 and no fame, and neither the roster nor the details
    // screen lets it be selected.
    EXPECT_EQ(Code(Roster(lobby).HoveringGlimmet), "Croco");
    EXPECT_EQ(Label(lobby, "GainedFame"), "0");
    EXPECT_EQ(Label(lobby, "GlimmetLevel"), "LEVEL 1");
    EXPECT_FALSE(Interactable(lobby, "RosterSelectButton"));
    EXPECT_FALSE(Interactable(lobby, "DetailsSelectButton"));
}

TEST(RosterTest, ASelectionChangesTheCreatureOnlyWhenTheBackendAcceptsIt) {
    for (bool accepted : {true, false}) {
        SCOPED_TRACE(accepted ? "accepted" : "refused");
        LobbyWorld lobby;
        lobby.Start();
        Click(lobby, "GlimmetsButton");
        SwipeToNext(lobby);
        lobby.ClearEvents();
        if (accepted)
            lobby.Reply("/v1/user/set/glimmy", nlohmann::json::object());
        else
            lobby.Fail("/v1/user/set/glimmy");
        Click(lobby, "RosterSelectButton");
        // The way back is closed while the answer is outstanding.
        EXPECT_FALSE(Interactable(lobby, "RosterBackButton"));
        auto requests = lobby.RequestsTo("/v1/user/set/glimmy");
        ASSERT_EQ(requests.size(), 1u);
        // The request carries the creature's id 2, not its row index 1.
        EXPECT_EQ(LobbyWorld::Form(requests[0]), (platform::FormFields{{"id", "2"}}));
        lobby.Settle();

        const std::string kept = accepted ? "DovaDari" : "Bubo";
        EXPECT_EQ(Code(Roster(lobby).SelectedGlimmet), kept);
        EXPECT_EQ(ActiveModels(lobby), (std::vector<std::string>{kept}));
        // Both outcomes lead back to the main menu; a refusal keeps Bubo and adds the failure
        // popup.
        EXPECT_TRUE(testing::Active(lobby, "MainMenuCanvas"));
        auto* selected = FindService<UserDataService>()->GetSelectedGlimmetData();
        EXPECT_EQ(selected->Glimmy->assetCode, kept);
        EXPECT_EQ(FailedPopupShown(lobby), !accepted);
        if (!accepted)
            FindService<PopupManager>()->HideAll();
        lobby.world.Step(1.0);

        // An accepted choice gives two roster_left events, one without parameters and then one
        // naming the creature; a refusal gives just the one without.
        std::vector<std::vector<std::pair<std::string, std::string>>> left;
        for (const auto& event : lobby.Events("roster_left"))
            left.push_back(Params(event));
        if (accepted) {
            EXPECT_EQ(left, (decltype(left){{}, {{"glimmet_name", "DovaDari"}}}));
        } else {
            EXPECT_EQ(left, (decltype(left){{}}));
        }

        // After this tap the persistent scene data must hold the creature that was kept, not the
        // one refused.
        lobby.Tap({960 + 760, 540 - 420});
        EXPECT_EQ(PvpPersistentSceneData::SelectedGlimmetAssetCode, kept);
    }
}

TEST(RosterTest, TheAnswerSelectsTheCreatureTheRequestNamedEvenAfterSwipingOn) {
    LobbyWorld lobby;
    lobby.Start();
    Click(lobby, "GlimmetsButton");
    SwipeToNext(lobby);
    // The answer takes 3 s, so the second swipe reaches Croco first. Selecting whatever is hovered
    // when the answer arrives would pick a locked creature.
    lobby.http->Script("/v1/user/set/glimmy", {platform::HttpOutcome::Reply, 200, "OK", "{}", 3.0});
    Click(lobby, "RosterSelectButton");
    SwipeToNext(lobby);
    EXPECT_EQ(Code(Roster(lobby).HoveringGlimmet), "Croco");
    lobby.Settle();
    EXPECT_EQ(Code(Roster(lobby).SelectedGlimmet), "DovaDari");
}

TEST(RosterTest, WithoutASelectedCreatureTheFirstOwnedModelIsTaken) {
    LobbyWorld lobby;
    // Croco and ZovezoDuve are owned, and neither is marked as selected. Bubo is not owned here,
    // so simply falling back to the first model in the row would be wrong.
    lobby.profile["userGlimmets"] = {
        {{"Glimmy", LobbyWorld::Creature(3, "Croco", 1)}, {"IsSelected", 0}},
        {{"Glimmy", LobbyWorld::Creature(5, "ZovezoDuve", 1)}, {"IsSelected", 0}}};
    lobby.Start();
    EXPECT_EQ(Code(Roster(lobby).SelectedGlimmet), "Croco");
    EXPECT_EQ(ActiveModels(lobby), (std::vector<std::string>{"Croco"}));
    lobby.Tap({960 + 760, 540 - 420});
    EXPECT_EQ(PvpPersistentSceneData::SelectedGlimmetAssetCode, "Croco");
}

TEST(RosterTest, AMissingCatalogueCountsAsLockedAndLeavesNothingToUpgrade) {
    LobbyWorld lobby;
    // Without a catalogue, ownership still comes from the profile: the first model stays unlocked,
    // while the fifth counts as locked and has no level data.
    lobby.catalogue = nlohmann::json::array();
    lobby.Start();
    auto& all = Roster(lobby).SelectionAllGlimmets->AllGlimmets;
    EXPECT_FALSE(all[0].BaseSceneGlimmet->Locked());
    EXPECT_TRUE(all[4].BaseSceneGlimmet->Locked());
    EXPECT_EQ(all[4].BaseSceneGlimmet->ShownLevelData(), nullptr);
    EXPECT_TRUE(all[4].BaseSceneGlimmet->UpgradeController->_lockedObject->activeSelf());
    Click(lobby, "GlimmetsButton");
    // Hovers the fifth creature directly, without four swipes. As it has no level data, the cost
    // reads as a dash and the upgrade button is off.
    Roster(lobby).HoveringOnItem(4);
    Click(lobby, "DetailsButton");
    EXPECT_EQ(Label(lobby, "UpgradeCoinCost"), "-");
    EXPECT_FALSE(Interactable(lobby, "UpgradeButton"));
}

TEST(RosterTest, ScrollWeightsScaleTheModelsAndTheirIndicators) {
    LobbyWorld lobby;
    lobby.Start();
    BaseSceneGlimmet& model = *Roster(lobby).SelectionAllGlimmets->AllGlimmets[3].BaseSceneGlimmet;
    // At weight 0 a model keeps 0.8 of its size while its indicator shrinks to nothing; at 1 both
    // have full size.
    model.SetWeight(0.0f);
    EXPECT_EQ(model.transform().localScale(), engine::Vector3(0.8f));
    EXPECT_EQ(model._selectedIndicatorItem->localScale(), engine::Vector3(0.0f));
    model.SetWeight(1.0f);
    EXPECT_EQ(model.transform().localScale(), engine::Vector3(1.0f));
    EXPECT_EQ(model._selectedIndicatorItem->localScale(), engine::Vector3(1.0f));
}

TEST(RosterTest, AReleasedModelTurnsBackToRestAfterTheInterval) {
    LobbyWorld lobby;
    lobby.Start();
    BaseSceneGlimmet& model = *Roster(lobby).SelectedGlimmet->BaseSceneGlimmet;
    const engine::Quaternion rest = model.transform().localRotation();
    // Bubo stands at the centre of the main menu's view.
    lobby.Drag({960, 560}, {1160, 560}, 10);
    EXPECT_EQ(Roster(lobby).gameObject().GetComponent<GlimmetRotateController>()->GrabbedGlimmet(),
              &model);
    EXPECT_GT(engine::Quat::Angle(model.transform().localRotation(), rest), 1.0f);
    // After 1.9 s the model must still be turned; 1.2 s later both the wait and the turn back must
    // be over.
    lobby.world.Step(1.9);
    EXPECT_GT(engine::Quat::Angle(model.transform().localRotation(), rest), 1.0f);
    lobby.world.Step(1.2);
    EXPECT_LT(engine::Quat::Angle(model.transform().localRotation(), rest), 0.01f);
}

TEST(RosterTest, TheUpgradeFlashReachesOnlyTheModelThatPlaysIt) {
    LobbyWorld lobby;
    lobby.Start();
    auto& catalogue = engine::Engine::Current().Module<engine::AssetCatalogue>();
    auto* first =
        catalogue.InstantiateByKey("BaseSceneGlimmet_Foxie")->GetComponent<BaseSceneGlimmet>();
    auto* second =
        catalogue.InstantiateByKey("BaseSceneGlimmet_Foxie")->GetComponent<BaseSceneGlimmet>();
    // Both instances start out on the same material. It is kept here from before Init, after which
    // each model needs a material of its own, so that the test can see whether the flash leaked
    // into the shared one.
    auto shared = first->_defaultMat;
    // If the two did not share a material at the start, the later comparison would prove nothing.
    ASSERT_EQ(shared, second->_defaultMat);
    first->Init();
    second->Init();
    first->PlayUpgradeAnimations();
    lobby.world.Step(0.3);
    const char* emission = engine::Material::kEmissionColor;
    EXPECT_GT(first->_defaultMat->GetColor(emission).r, 0.1f);
    EXPECT_EQ(second->_defaultMat->GetColor(emission), engine::Color::black);
    EXPECT_EQ(shared->GetColor(emission), engine::Color::black);
}

}  // namespace
}  // namespace Glimmets
