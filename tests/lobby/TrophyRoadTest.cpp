/*
 * Runs the trophy road inside a test lobby whose server answers are scripted. RoadFixture sets the
 * trophy list, the owned trophies and the fame before the lobby starts, so the road is built from
 * them. A claim is a pointer click on an item; the scripted reply or failure takes effect as the
 * lobby settles, and the tests then check requests, panels, balances and analytics. Answers
 * therefore have to be scripted before the settling that uses them. CoinClaimFixture and the
 * kKinds table apply the same flow to rewards shown in an unlock panel.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/math/Quaternions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "foundation/popups/PopupManager.h"
#include "lobby/rewards/CoinController.h"
#include "lobby/roster/BaseSceneGlimmet.h"
#include "lobby/scene/PvPBaseSceneControllerService.h"
#include "lobby/trophy_road/ItemModel.h"
#include "lobby/trophy_road/ItemsController.h"
#include "lobby/trophy_road/RarityAnimatedObject.h"
#include "lobby/trophy_road/SliderController.h"
#include "lobby/trophy_road/TrophyCode.h"
#include "lobby/trophy_road/TrophyRoadController.h"
#include "lobby/trophy_road/TrophyUnlockPanel.h"
#include "tests/lobby/LobbySupport.h"

namespace Glimmets {
namespace {

using nlohmann::json;
using PvPBase::TrophyRoad::TrophyRoadItem;
using testing::LobbyWorld;

// A code parses only when the whole text is one number: outer spaces and a plus sign are accepted,
// trailing letters or a gap between digits are not. A level-up code splits at the dash, "12-5"
// giving creature 12 and the level as text; an id that is not a number leaves glimmetId empty.
TEST(TrophyRoadTest, TrophyCodesAreReadTolerantly) {
    EXPECT_EQ(PvPBase::TrophyRoad::CodeNumber(" 12 "), 12);
    EXPECT_EQ(PvPBase::TrophyRoad::CodeNumber("+7"), 7);
    for (const char* bad : {"", "x", "12a", "1 2"})
        EXPECT_FALSE(PvPBase::TrophyRoad::CodeNumber(bad)) << bad;
    const auto levelUp = PvPBase::TrophyRoad::SplitLevelUpCode("12-5");
    EXPECT_EQ(levelUp.glimmetId, 12);
    EXPECT_EQ(levelUp.level, "5");
    EXPECT_FALSE(PvPBase::TrophyRoad::SplitLevelUpCode("bubo-5").glimmetId);
}

// An empty code is replaced by one made from the id, such as "c2" for id 2, so tests that do not
// care about codes still get distinct ones.
json Trophy(int id, int fame, int type = 4, const std::string& code = "") {
    return {{"id", id},
            {"code", code.empty() ? "c" + std::to_string(id) : code},
            {"name", "Trophée " + std::to_string(id)},  // upper-cased beyond ASCII
            {"description", "About " + std::to_string(id)},
            {"type", type},
            {"requiredFame", fame}};
}

// The nested trophy takes the defaults, type 4 and fame 0, even where the road lists that id with
// other values.
json Owned(int id) {
    return {{"trophyItemId", id}, {"trophyItem", Trophy(id, 0)}};
}

struct RoadFixture {
    LobbyWorld lobby;

    // The data has to be in place before Start, since the items and markers are built from it. The
    // two fame values play different parts: the current one fills the slider, while the maximum
    // one decides which trophies are passed and is shown on the lobby button.
    RoadFixture(json trophies, json owned, int currentFame, int maximumFame) {
        lobby.trophyItems = std::move(trophies);
        lobby.userTrophies = std::move(owned);
        lobby.profile["userBalance"]["CurrentFame"] = currentFame;
        lobby.profile["userBalance"]["MaximumFame"] = maximumFame;
        lobby.Start();
    }
    PvPBase::TrophyRoad::TrophyRoadController& Road() {
        return *lobby.Lobby().TrophyRoadController;
    }
    std::vector<engine::Ref<TrophyRoadItem>>& Items() { return Road().ItemsController->Items; }
    // Looks up by trophy id, because item positions differ from list positions when a type has no
    // item; an id without an item throws and ends the test.
    TrophyRoadItem& Item(int trophyId) {
        for (auto& item : Items())
            if (item->TrophyItemData().id == trophyId)
                return *item;
        throw std::logic_error("no item");
    }
    std::vector<int> Claimable() {
        std::vector<int> ids;
        for (auto& item : Items())
            if (item->Unlockable())
                ids.push_back(item->TrophyItemData().id);
        return ids;
    }
    std::string Label(const std::string& name) {
        return lobby.Object(name).GetComponent<engine::TextLabel>()->text();
    }
    float Width(const std::string& name) {
        return engine::RectTransform::Of(lobby.Object(name)).sizeDelta().x;
    }
};

TEST(TrophyRoadTest, PassedUnclaimedTrophiesAreMarkedByIdAndTheSliderShowsTheCurrentFame) {
    // A first trophy of a type the road has no item for must not shift the markers.
    RoadFixture f(json::array({Trophy(9, 50, 6), Trophy(1, 100), Trophy(2, 200), Trophy(3, 300)}),
                  json::array({Owned(9), Owned(1)}), 150, 250);
    ASSERT_EQ(f.Items().size(), 3u);
    // The maximum fame of 250 passes trophies 9, 1 and 2, of which only 2 is not owned.
    EXPECT_EQ(f.Claimable(), std::vector<int>{2});
    EXPECT_EQ(f.Label("FameSliderText"), "150");
    // The trophy without an item still takes up a segment. Fame 150 fills the segments ending at
    // 50 and 100 and half of the one from 100 to 200, 2.5 in all; the four trophies give a
    // background of five segments.
    EXPECT_FLOAT_EQ(f.Width("FameSliderBackground"), 500.0f * 5);
    EXPECT_FLOAT_EQ(f.Width("FameSliderFill"), 500.0f * 2.5f);  // between the pins at 100 and 200

    // The button goes by the maximum fame, 250, between the last passed trophy at 200 and the next
    // at 300.
    EXPECT_EQ(f.Label("TrophyRoadButtonFame"), "250/300");
    auto* bar = f.lobby.Object("TrophyRoadButtonBar").GetComponent<engine::Slider>();
    EXPECT_EQ(bar->minValue(), 200.0f);
    EXPECT_EQ(bar->maxValue(), 300.0f);
}

TEST(TrophyRoadTest, TheWalkStopsAtTheFirstTrophyAboveTheFameAndOwnedOnesElsewhereDoNotCount) {
    // Trophy 3 was claimed while the list stood in another order: it is not passed now, and
    // owning it does not make up for the unclaimed first trophy.
    RoadFixture f(json::array({Trophy(1, 100), Trophy(2, 400), Trophy(3, 300)}),
                  json::array({Owned(3)}), 350, 350);
    // 350 would cover the 300 of trophy 3, but trophy 2 stands before it and needs 400, which ends
    // the walk with trophy 1 as the only one passed.
    EXPECT_EQ(f.Claimable(), std::vector<int>{1});
}

TEST(TrophyRoadTest, ANextTrophyWithoutADisplayModelKeepsTheButtonsAuthoredPicture) {
    RoadFixture f(json::array({Trophy(1, 100, 5, "no-such-mode")}), json::array(), 0, 0);
    EXPECT_EQ(f.lobby.Object("TrophyRoadButtonNextTrophy").GetComponent<engine::Image>()->sprite(),
              "TrophyButtonNextTrophy");
    EXPECT_EQ(f.Label("TrophyRoadButtonFame"), "0/100");
}

TEST(TrophyRoadTest, AboveEveryTrophyTheButtonRunsFromTheLastToTheEndOfTheRoad) {
    RoadFixture f(json::array({Trophy(1, 100), Trophy(2, 200)}), json::array(), 900, 900);
    // With no next trophy, 99999 serves as the upper bound and the last trophy's 200 as the lower
    // one.
    EXPECT_EQ(f.Label("TrophyRoadButtonFame"), "900/99999");
    EXPECT_EQ(f.lobby.Object("TrophyRoadButtonBar").GetComponent<engine::Slider>()->minValue(),
              200.0f);
}

TEST(TrophyRoadTest, ASegmentWhosePinsNeedTheSameFameShowsFullOnceReached) {
    RoadFixture f(json::array({Trophy(1, 0), Trophy(2, 100)}), json::array(), 0, 0);
    // The first segment runs from fame 0 to a trophy needing 0, where a plain fraction would be 0
    // over 0. It counts as one full 500, and the segment up to 100 adds nothing yet.
    EXPECT_FLOAT_EQ(f.Width("FameSliderFill"), 500.0f);
}

TEST(TrophyRoadTest, AnAcceptedClaimIsPostedOnceAndStaysClaimed) {
    RoadFixture f(json::array({Trophy(1, 100), Trophy(2, 200)}), json::array(), 250, 250);
    ASSERT_EQ(f.Claimable(), (std::vector<int>{1, 2}));
    // An accepted claim is followed by reloads of the trophy list, the owned trophies and the
    // profile, each of which needs its own answer.
    f.lobby.Reply("/v1/user/trophy", json::object());
    f.lobby.Reply("/v1/trophy/items", f.lobby.trophyItems);
    f.lobby.Reply("/v1/user/trophies", json::array({Owned(1)}));
    f.lobby.ReplyProfile();
    f.Item(1).OnPointerClick(engine::PointerEventData{});
    // The second click comes while the first claim still waits for its answer, and must not send
    // another request.
    f.Item(1).OnPointerClick(engine::PointerEventData{});
    for (int i = 0; i < 3; ++i)
        f.lobby.Settle();

    const auto claims = f.lobby.RequestsTo("/v1/user/trophy");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(LobbyWorld::Form(claims[0]),
              (std::vector<std::pair<std::string, std::string>>{{"ti", "1"}}));
    EXPECT_EQ(f.Claimable(), std::vector<int>{2});
    EXPECT_FALSE(FindService<PopupManager>()->IsOpen("GeneralFailedPopupPanel"));
    EXPECT_EQ(testing::EventNames(f.lobby).back(), "trophy_unlock_success");
}

TEST(TrophyRoadTest, ARefusedClaimShowsTheFailureAndCanBeClaimedAgain) {
    RoadFixture f(json::array({Trophy(1, 100)}), json::array(), 250, 250);
    f.lobby.Fail("/v1/user/trophy");
    f.Item(1).OnPointerClick(engine::PointerEventData{});
    // The item is withdrawn at the click, before any answer, and offered again once the failure
    // has arrived.
    EXPECT_TRUE(f.Claimable().empty());
    f.lobby.Settle();
    f.lobby.world.Step(0.5);
    EXPECT_TRUE(FindService<PopupManager>()->IsOpen("GeneralFailedPopupPanel"));
    EXPECT_EQ(f.Claimable(), std::vector<int>{1});
    EXPECT_EQ(testing::EventNames(f.lobby).back(), "trophy_unlock_fail");
}

TEST(TrophyRoadTest, ASampleCurrencyClaimKeepsTheRoadOpenAndShowsItsModelUnlockedAtOnce) {
    RoadFixture f(json::array({Trophy(1, 100, 4, "dna")}), json::array(), 250, 250);
    testing::Click(f.lobby, "TrophyRoadButton");
    PvPBase::TrophyRoad::ItemModel* model = f.Item(1).ItemModel.Get();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->ItemSprite, "TrophyItem_DnaSample");
    EXPECT_TRUE(model->LockedObject->activeSelf());
    f.lobby.Reply("/v1/user/trophy", json::object());
    f.Item(1).OnPointerClick(engine::PointerEventData{});
    // Nothing has settled yet, so the lock is lifted by the click itself and not by the server's
    // answer.
    EXPECT_FALSE(model->LockedObject->activeSelf());
    EXPECT_TRUE(model->DefaultObject->activeSelf());
    EXPECT_TRUE(testing::Active(f.lobby, "TrophyRoad"));
    EXPECT_FALSE(testing::Active(f.lobby, "TrophyUnlockCanvas"));
}

TEST(TrophyRoadTest, ItemsAreDecoratedByTheRarityTheirAuthoredDataGiveTheirTrophy) {
    // The content's item data: trophy 1 is a common coin trophy, 2 an epic creature and 3 a DNA
    // trophy; 99 has no entry.
    RoadFixture f(json::array({Trophy(1, 100, 13, "coin"), Trophy(2, 200, 1, "4"),
                               Trophy(3, 300, 13, "coin"), Trophy(99, 400, 13, "coin")}),
                  json::array(), 0, 0);
    testing::Click(f.lobby, "TrophyRoadButton");
    // Collects the object names of the rarity effects under an item; an empty list means the item
    // is undecorated.
    auto decorations = [&](int id) {
        std::vector<std::string> names;
        for (auto* mark : f.Item(id).gameObject().GetComponentsInChildren<RarityAnimatedObject>())
            names.push_back(mark->gameObject().name());
        return names;
    };
    EXPECT_EQ(decorations(1), std::vector<std::string>{"CommonRaritySparkle(Clone)"});
    EXPECT_EQ(decorations(2), std::vector<std::string>{"EpicRaritySparkle(Clone)"});
    EXPECT_TRUE(decorations(3).empty());  // the entry of id 3 is of another type
    EXPECT_TRUE(decorations(99).empty());
    auto* mark = f.Item(2).gameObject().GetComponentInChildren<RarityAnimatedObject>();
    auto* sparkle = mark->gameObject().GetComponent<engine::ParticleSystem>();
    ASSERT_NE(sparkle, nullptr);
    EXPECT_TRUE(sparkle->isPlaying());
    EXPECT_TRUE(sparkle->loop());
}

// Two coin trophies passed and unclaimed; each claim's replies scripted in turn.
struct CoinClaimFixture : RoadFixture {
    CoinClaimFixture()
        : RoadFixture(json::array({Trophy(1, 100, 13), Trophy(2, 200, 13)}), json::array(), 250,
                      250) {}
    // The new balance goes into the profile before ReplyProfile so that the answer carries it.
    // Pass `owned` as the complete list after the claim, as with Owned(1) and Owned(2) for the
    // second one.
    void ScriptAcceptedClaim(json owned, int coins) {
        lobby.Reply("/v1/user/trophy", json::object());
        lobby.Reply("/v1/trophy/items", lobby.trophyItems);
        lobby.Reply("/v1/user/trophies", std::move(owned));
        lobby.profile["userBalance"]["Coin"] = coins;
        lobby.ReplyProfile();
    }
    engine::Button& Continue() {
        return *lobby.Object("TrophyUnlockContinue").GetComponent<engine::Button>();
    }
    std::string Coins() { return lobby.Find<Currency::CoinController>().CurrencyText->text(); }
};

TEST(TrophyRoadTest, ACoinClaimShowsThePanelWhichClosesOnlyAfterTheProfileWithTheNewBalance) {
    CoinClaimFixture f;
    testing::Click(f.lobby, "TrophyRoadButton");
    f.ScriptAcceptedClaim(json::array({Owned(1)}), 650);
    f.Item(1).OnPointerClick(engine::PointerEventData{});
    f.lobby.world.Frame();
    EXPECT_TRUE(testing::Active(f.lobby, "TrophyUnlockCanvas"));
    EXPECT_FALSE(testing::Active(f.lobby, "TrophyRoad"));
    EXPECT_EQ(testing::LiveCamera(f.lobby), CameraType::UnlockPanel);
    EXPECT_EQ(f.Label("TrophyUnlockName"), "TROPHÉE 1");
    // Whether the button accepts the click does not matter here; the check fails only if the click
    // went through and the panel closed.
    EXPECT_FALSE(f.Continue().Click() && !testing::Active(f.lobby, "TrophyUnlockCanvas"));
    EXPECT_EQ(f.Coins(), "500");

    for (int i = 0; i < 3; ++i)
        f.lobby.Settle();
    EXPECT_EQ(f.Coins(), "650");
    // Gives the button time to reach full size once the answers are in.
    f.lobby.world.Step(0.4);
    EXPECT_EQ(f.Continue().transform().localScale(), engine::Vector3(1.0f));
    testing::Click(f.lobby, "TrophyUnlockContinue");
    EXPECT_FALSE(testing::Active(f.lobby, "TrophyUnlockCanvas"));
    EXPECT_TRUE(testing::Active(f.lobby, "TrophyRoad"));
    EXPECT_EQ(f.Claimable(), std::vector<int>{2});
    EXPECT_EQ(f.Continue().onClick.listenerCount(), 0u);  // one tap, one return

    // The second claim of the visit starts with the button hidden again and without effect.
    f.ScriptAcceptedClaim(json::array({Owned(1), Owned(2)}), 700);
    f.Item(2).OnPointerClick(engine::PointerEventData{});
    // Checked before anything settles, so this is the state the click itself leaves the panel in.
    EXPECT_EQ(f.Continue().transform().localScale(), engine::Vector3(0.0f));
    EXPECT_EQ(f.Continue().onClick.listenerCount(), 0u);
}

TEST(TrophyRoadTest, ARefusedCoinClaimClosesThePanelAndOffersTheClaimAgain) {
    CoinClaimFixture f;
    testing::Click(f.lobby, "TrophyRoadButton");
    f.lobby.Fail("/v1/user/trophy");
    f.Item(1).OnPointerClick(engine::PointerEventData{});
    f.lobby.Settle();
    f.lobby.world.Step(0.5);
    EXPECT_FALSE(testing::Active(f.lobby, "TrophyUnlockCanvas"));
    EXPECT_TRUE(testing::Active(f.lobby, "TrophyRoad"));
    EXPECT_TRUE(FindService<PopupManager>()->IsOpen("GeneralFailedPopupPanel"));
    EXPECT_EQ(f.Claimable(), (std::vector<int>{1, 2}));
    // No new profile was served, so the balance is still the one the lobby started with.
    EXPECT_EQ(f.Coins(), "500");
}

TEST(TrophyRoadTest, AQuestTrophysPanelClosesOnceTheQuestsReloadedEvenWhenThatLoadFailed) {
    // The code is the generated "c1", so the quest title and text checked below follow from type 8
    // and not from the code.
    RoadFixture f(json::array({Trophy(1, 100, 8)}), json::array(), 250, 250);
    testing::Click(f.lobby, "TrophyRoadButton");
    f.lobby.Reply("/v1/user/trophy", json::object());
    f.lobby.Reply("/v1/trophy/items", f.lobby.trophyItems);
    f.lobby.Reply("/v1/user/trophies", json::array({Owned(1)}));
    f.lobby.Fail("/userQuest/get");
    f.lobby.Fail("/v2/user/profile");
    // Counted before the click, so that loads made while the lobby started are left out of the
    // comparison.
    const std::size_t questLoads = f.lobby.RequestsTo("/userQuest/get").size();
    f.Item(1).OnPointerClick(engine::PointerEventData{});
    for (int i = 0; i < 3; ++i)
        f.lobby.Settle();
    EXPECT_EQ(f.Label("TrophyUnlockName"), "DAILY QUESTS");
    EXPECT_EQ(f.Label("TrophyUnlockDescription"), "Complete to gain rewards");
    EXPECT_EQ(f.lobby.RequestsTo("/userQuest/get").size(), questLoads + 1);
    // The quest and profile loads have both failed, yet the button must work, or the player would
    // be stuck on the panel.
    testing::Click(f.lobby, "TrophyUnlockContinue");
    EXPECT_FALSE(testing::Active(f.lobby, "TrophyUnlockCanvas"));
    EXPECT_TRUE(testing::Active(f.lobby, "TrophyRoad"));
}

// What the claim panel of each reward kind shows: the model it places (a creature's asset code or
// a display model's code), its title and its description.
struct KindCase {
    int type;
    // The table below fills these by position, so their order matters; an empty `model` means that
    // PlacedModel should recognise none.
    std::string code, model, name, description;
};

// Type 4 has no row, as its claim keeps the road open without a panel. Types 1 and 2 take title
// and text from the creature, "1-5" being creature 1 at level 5. The quest types 8 to 10 have
// texts of their own, type 5 pairs the trophy's name with another description, and the remaining
// rows show the trophy's own words, the name in upper case.
const KindCase kKinds[] = {
    {1, "4", "Foxie", "FOXIE",
     "A quick fox with a taste for fire: barrels, fireworks and whirling flames."},
    {2, "1-5", "Bubo", "BUBO LEVEL 5",
     "An owl of the frozen north that rains crystal arrows on its foes and dives from the sky."},
    {3, "unknown", "", "TROPHÉE 1", "About 1"},
    {5, "7", "7", "TROPHÉE 1",
     "Everyone for themselves: score the most eliminations before time runs out."},
    {8, "daily", "daily", "DAILY QUESTS", "Complete to gain rewards"},
    {9, "weekly", "weekly", "WEEKLY QUESTS", "Complete to gain rewards"},
    {10, "season", "season", "SPECIAL QUESTS", "Complete to gain rewards"},
    {12, "dna", "dna", "TROPHÉE 1", "About 1"},
    {13, "coin", "coin", "TROPHÉE 1", "About 1"},
    {14, "gem", "gem", "TROPHÉE 1", "About 1"},
};

// A creature is identified by its asset code and a display model by its own code; a null pointer
// or an object of neither kind gives an empty string.
std::string PlacedModel(const engine::GameObject* model) {
    if (!model)
        return "";
    if (auto* glimmet = model->GetComponent<BaseSceneGlimmet>())
        return glimmet->PersistentData.AssetCode;
    if (auto* item = model->GetComponent<PvPBase::TrophyRoad::ItemModel>())
        return item->Code;
    return "";
}

TEST(TrophyRoadTest, EveryRewardKindClaimsThroughItsPanelAndReturnsToTheRoad) {
    for (const KindCase& kind : kKinds) {
        SCOPED_TRACE(kind.type);
        // Each row gets a new lobby, so the requests and events of one kind cannot count toward
        // the next.
        RoadFixture f(json::array({Trophy(1, 100, kind.type, kind.code)}), json::array(), 250, 250);
        testing::Click(f.lobby, "TrophyRoadButton");
        f.lobby.Reply("/v1/user/trophy", json::object());
        f.lobby.Reply("/v1/trophy/items", f.lobby.trophyItems);
        f.lobby.Reply("/v1/user/trophies", json::array({Owned(1)}));
        // Scripted for all kinds so that the same script also covers the quest types, which reload
        // their quests.
        f.lobby.Reply("/userQuest/get", json::array());
        f.lobby.ReplyProfile();
        f.Item(1).OnPointerClick(engine::PointerEventData{});
        // Read before anything settles: the panel is filled at the click, without waiting for the
        // server.
        EXPECT_EQ(PlacedModel(f.Road().TrophyUnlockPanel->InstantiatedModel()), kind.model);
        EXPECT_EQ(f.Label("TrophyUnlockName"), kind.name);
        EXPECT_EQ(f.Label("TrophyUnlockDescription"), kind.description);
        for (int i = 0; i < 3; ++i)
            f.lobby.Settle();
        testing::Click(f.lobby, "TrophyUnlockContinue");
        EXPECT_FALSE(testing::Active(f.lobby, "TrophyUnlockCanvas"));
        EXPECT_TRUE(testing::Active(f.lobby, "TrophyRoad"));
        EXPECT_TRUE(f.Claimable().empty());
        // Coming back counts as entering the road again, so this event is logged after those of
        // the claim.
        EXPECT_EQ(testing::EventNames(f.lobby).back(), "trophy_road_enter");
    }
}

TEST(TrophyRoadTest, EveryRewardKindRefusedClosesItsPanelAndOffersTheClaimAgain) {
    for (const KindCase& kind : kKinds) {
        SCOPED_TRACE(kind.type);
        RoadFixture f(json::array({Trophy(1, 100, kind.type, kind.code)}), json::array(), 250, 250);
        testing::Click(f.lobby, "TrophyRoadButton");
        f.lobby.Fail("/v1/user/trophy");
        f.Item(1).OnPointerClick(engine::PointerEventData{});
        // The claim's failure is the only answer scripted here; the panel has to close without the
        // reloads that follow an accepted claim.
        f.lobby.Settle();
        f.lobby.world.Step(0.5);
        EXPECT_FALSE(testing::Active(f.lobby, "TrophyUnlockCanvas"));
        EXPECT_TRUE(testing::Active(f.lobby, "TrophyRoad"));
        EXPECT_TRUE(FindService<PopupManager>()->IsOpen("GeneralFailedPopupPanel"));
        EXPECT_EQ(f.Claimable(), std::vector<int>{1});
    }
}

TEST(TrophyRoadTest, ACreatureTrophyShowsItsLobbyModelTurnedAndLockedUntilOwned) {
    RoadFixture f(
        json::array({Trophy(1, 100, 2, "3-5"), Trophy(2, 200, 1, "4"), Trophy(3, 300, 1, "99")}),
        json::array({Owned(2)}), 90, 90);
    auto model = [&](int id) {
        auto models = f.Item(id).gameObject().GetComponentsInChildren<BaseSceneGlimmet>(true);
        return models.empty() ? nullptr : models[0];
    };
    ASSERT_NE(model(1), nullptr);
    // The level-up code "3-5" leads to creature 3, whose model stands on the road just as it would
    // for a creature trophy.
    EXPECT_EQ(model(1)->PersistentData.AssetCode, "Croco");
    EXPECT_EQ(model(1)->transform().localScale(), engine::Vector3(0.8f));
    EXPECT_NEAR(engine::Quat::EulerAngles(model(1)->transform().localRotation()).y, 195.0f, 1e-3f);
    EXPECT_TRUE(model(1)->Locked());
    ASSERT_NE(model(2), nullptr);
    // Fame 90 passes none of the three trophies, so this one shows that the lock follows ownership
    // and not fame.
    EXPECT_FALSE(model(2)->Locked());
    EXPECT_EQ(model(3), nullptr);  // no catalogue creature 99

    // The button's next trophy is the level-up: the creature's picture and the target level.
    EXPECT_EQ(f.lobby.Object("TrophyRoadButtonNextTrophy").GetComponent<engine::Image>()->sprite(),
              "Croco_Profile");
    EXPECT_TRUE(testing::Active(f.lobby, "TrophyRoadButtonNextTrophyLevel"));
    EXPECT_EQ(f.Label("TrophyRoadButtonNextTrophyLevelText"), "5");
}

}  // namespace
}  // namespace Glimmets
