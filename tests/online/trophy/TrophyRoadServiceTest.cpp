/*
 * Drives the trophy loading service against scripted HTTP replies and checks which display model
 * belongs to each trophy. A test queues replies by path, calls LoadTrophyData and steps the
 * backend so the answers arrive; the fixture's listener writes each outcome into loads, which the
 * test then compares with the service's two lists. The model tests need no replies: they query
 * AllItems directly, first with fixed cases and then with the trophies read from the local data
 * file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AssetCatalogue.h"
#include "engine/ui/SpriteRegistry.h"
#include "online/protocol/Json.h"
#include "online/trophy/TrophyRoadService.h"
#include "tests/online/support/BackendWorld.h"

namespace Glimmets {
namespace {

using engine::LogLevel;
using platform::FakeHttpReply;
using platform::HttpOutcome;
using PvPBase::TrophyRoad::AllItems;

// The second entry has no code or name and must still load, so a missing key does not drop an
// item. Its type 12 is read as DnaCurrencyAchieve.
constexpr const char* kItems =
    R"([{"id":1,"code":"3","name":"Croco","type":1,"requiredFame":10},{"id":2,"type":12,"requiredFame":30}])";
constexpr const char* kClaimed = R"([{"userId":12,"trophyItemId":1,"achievedAt":"2025-01-01"}])";

class TrophyRoadServiceTest : public ::testing::Test {
protected:
    // The listener is added before a test calls LoadTrophyData, so loads holds one entry per
    // finished load, in order, from the first one on.
    void SetUp() override {
        backend.Start(false);
        trophies().OnDataLoaded.Add([this](bool succeeded) { loads.push_back(succeeded); });
    }
    TrophyRoadService& trophies() { return backend.Get<TrophyRoadService>(); }

    testing::BackendWorld backend;
    std::vector<bool> loads;
};

// Three rounds run on the same service, so each round also shows what the previous one leaves
// behind. The event fires once per round and carries true only if both requests gave a readable
// list.
TEST_F(TrophyRoadServiceTest, ListenersLearnOnceWhetherBothListsLoaded) {
    EXPECT_FALSE(trophies().IsReady());
    backend.Reply("/v1/trophy/items", kItems);
    backend.Reply("/v1/user/trophies", kClaimed);
    trophies().LoadTrophyData();
    backend.Step(0.1);
    EXPECT_EQ(loads, std::vector<bool>{true});
    EXPECT_TRUE(trophies().IsReady());
    ASSERT_EQ(trophies().AllTrophyItemDatas.size(), 2u);
    EXPECT_EQ(trophies().AllTrophyItemDatas[1].type, ItemType::DnaCurrencyAchieve);
    EXPECT_EQ(trophies().UserTrophyItemDatas.size(), 1u);

    // An empty list is a valid answer and replaces the two stored items. The 503 on the other
    // request makes the whole round false but leaves the one claimed trophy from round one in
    // place.
    backend.Reply("/v1/trophy/items", "[]");
    backend.Reply("/v1/user/trophies", "", 503, "Unavailable");
    trophies().LoadTrophyData();
    backend.Step(0.1);
    EXPECT_EQ(loads, (std::vector<bool>{true, false}));
    EXPECT_TRUE(trophies().AllTrophyItemDatas.empty());
    EXPECT_EQ(trophies().UserTrophyItemDatas.size(), 1u);
    EXPECT_TRUE(backend.world.log().Contains(LogLevel::Info, "Trophy user items loading failed: "));

    // Unparsable text counts as a failed load, while a JSON null reads as an empty list. The
    // claimed trophies are therefore cleared even though the round as a whole reports false.
    backend.Reply("/v1/trophy/items", "broken");
    backend.Reply("/v1/user/trophies", "null");
    trophies().LoadTrophyData();
    backend.Step(0.1);
    EXPECT_EQ(loads, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(trophies().UserTrophyItemDatas.empty());
    EXPECT_TRUE(backend.world.log().Contains(LogLevel::Info, "Trophy all items loading failed: "));
}

// Both loads start before time advances, so the second replaces the first while it is pending.
// Replies go out in script order: the filled lists answer the first load, the empty ones the
// second. One event and two empty lists show that the first answers were neither stored nor
// announced.
TEST_F(TrophyRoadServiceTest, AnswersOfAReplacedLoadAreDropped) {
    backend.http->Script("/v1/trophy/items",
                         FakeHttpReply{HttpOutcome::Reply, 200, "OK", kItems, 1});
    backend.http->Script("/v1/user/trophies",
                         FakeHttpReply{HttpOutcome::Reply, 200, "OK", kClaimed, 1});
    backend.Reply("/v1/trophy/items", "[]");
    backend.Reply("/v1/user/trophies", "[]");
    trophies().LoadTrophyData();
    trophies().LoadTrophyData();
    backend.Step(2);
    EXPECT_EQ(loads, std::vector<bool>{true});
    EXPECT_TRUE(trophies().AllTrophyItemDatas.empty());
    EXPECT_TRUE(trophies().UserTrophyItemDatas.empty());
}

struct ModelCase {
    ItemType type;
    const char* code;
    const char* sprite;  // null: no model
};

TEST_F(TrophyRoadServiceTest, TheDisplayModelsFromContentAreChosenByTypeAndCode) {
    const AllItems& items = trophies().AllItems;
    // Game mode and sample currency types need a matching code, so SampleCurrency with "7" finds
    // nothing although GameModeAchieve with "7" does. The coin, DNA and gem achievements ignore
    // the code, even an empty one. The unlisted type 99 still finds a model through code "6".
    const ModelCase cases[] = {
        {ItemType::GameModeAchieve, "7", "TrophyItem_Deathmatch"},
        {ItemType::SampleCurrency, "coin", "TrophyItem_CoinSample"},
        {ItemType::CoinCurrencyAchieve, "any code", "TrophyItem_Coin"},
        {ItemType::DnaCurrencyAchieve, "", "TrophyItem_Dna"},
        {ItemType::GemCurrencyAchieve, "7", "TrophyItem_Gem"},
        {ItemType::SeasonalQuestAchieve, "season", "TrophyItem_SeasonalQuests"},
        {ItemType::UserLevelAchieve, "11", "TrophyItem_Team"},
        {static_cast<ItemType>(99), "6", "TrophyItem_Duel"},
        {ItemType::SampleCurrency, "7", nullptr},
        {ItemType::GlimmetEvolution, "3", nullptr},
        {ItemType::GameModeAchieve, "Coin", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " " + c.code);
        const auto* model = items.GetModel(c.type, c.code);
        // A case without a sprite ends here, because the checks below dereference the model.
        if (!c.sprite) {
            EXPECT_EQ(model, nullptr);
            continue;
        }
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->ItemSprite, c.sprite);
        // The sprite name must also be registered; a matching string alone would not prove that
        // there is a picture to draw.
        EXPECT_TRUE(engine::SpriteRegistry::current().Contains(c.sprite));
    }

    // A hand-built set shows two rules the content cannot: with a duplicate code the first entry
    // wins, and a coin trophy gives null when no coin model is set.
    AllItems twice;
    twice.QuestModels = {{"daily", "first"}, {"daily", "second"}};
    EXPECT_EQ(twice.GetModel(ItemType::DailyQuestAchieve, "daily")->ItemSprite, "first");
    EXPECT_EQ(twice.GetModel(ItemType::CoinCurrencyAchieve, "coin"), nullptr);
}

TEST_F(TrophyRoadServiceTest, EveryTrophyOfTheLocalBackendHasADisplayModel) {
    auto& catalogue = backend.world.engine().Module<engine::AssetCatalogue>();
    catalogue.RegisterDataFile("TrophyRoad", "data/trophy_road.json");
    auto road = catalogue.Load("TrophyRoad");
    ASSERT_TRUE(road && road->data);
    auto trophiesOfRoad = Json::ParseArray<TrophyItemData>(road->data->dump());
    // Without this check an empty road would pass, since the loop below would have nothing to
    // test.
    ASSERT_FALSE(trophiesOfRoad.empty());
    for (const auto& trophy : trophiesOfRoad) {
        // Creature trophies show the creature's own picture.
        if (trophy.type == ItemType::GlimmetUnlock || trophy.type == ItemType::GlimmetLevelUp)
            continue;
        EXPECT_NE(trophies().AllItems.GetModel(trophy.type, trophy.code), nullptr) << trophy.name;
    }
}

}  // namespace
}  // namespace Glimmets
