#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/trophy/TrophyRoadService.h"
#include "tests/online/support/BackendWorld.h"

namespace Glimmets {
namespace {

using engine::LogLevel;
using platform::FakeHttpReply;
using platform::HttpOutcome;

constexpr const char* kItems =
    R"([{"id":1,"code":"3","name":"Croco","type":1,"requiredFame":10},{"id":2,"type":12,"requiredFame":30}])";
constexpr const char* kClaimed = R"([{"userId":12,"trophyItemId":1,"achievedAt":"2025-01-01"}])";

class TrophyRoadServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend.Start(false);
        trophies().OnDataLoaded.Add([this](bool succeeded) { loads.push_back(succeeded); });
    }
    TrophyRoadService& trophies() { return backend.Get<TrophyRoadService>(); }

    testing::BackendWorld backend;
    std::vector<bool> loads;
};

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

    backend.Reply("/v1/trophy/items", "[]");
    backend.Reply("/v1/user/trophies", "", 503, "Unavailable");
    trophies().LoadTrophyData();
    backend.Step(0.1);
    EXPECT_EQ(loads, (std::vector<bool>{true, false}));
    EXPECT_TRUE(trophies().AllTrophyItemDatas.empty());
    EXPECT_EQ(trophies().UserTrophyItemDatas.size(), 1u);
    EXPECT_TRUE(backend.world.log().Contains(LogLevel::Info, "Trophy user items loading failed: "));

    backend.Reply("/v1/trophy/items", "broken");
    backend.Reply("/v1/user/trophies", "null");
    trophies().LoadTrophyData();
    backend.Step(0.1);
    EXPECT_EQ(loads, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(trophies().UserTrophyItemDatas.empty());
    EXPECT_TRUE(backend.world.log().Contains(LogLevel::Info, "Trophy all items loading failed: "));
}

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

}  // namespace
}  // namespace Glimmets
