/*
 * Checks how a quest's description is filled from its values and how a quest list from the backend
 * is sorted into the service's lists. The text tests build quests by hand, while the fixture
 * scripts a reply on the fake backend, asks for a load and steps the world until the reply has
 * been handled. State carries over between loads within one test, so later expectations on lists,
 * version and event count build on the earlier loads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "online/quest/QuestService.h"
#include "online/user/UserDataService.h"
#include "tests/online/support/BackendWorld.h"

namespace Glimmets {
namespace {

using engine::LogLevel;
using Quest::QuestMainType;
using Main = std::vector<QuestMainType>;

// The nth asterisk of the text goes with the nth main type and the nth value; the main type
// decides whether the value is shown as a number or looked up by id.
struct TextCase {
    const char* text;
    Main mainTypes;
    int value1;
    int value2;
    const char* expected;
};

TEST(QuestTextTest, EachPlaceholderShowsItsValueAsItsMainTypeSays) {
    testing::BackendWorld backend;
    backend.Start(false);
    UserDataService& users = backend.Get<UserDataService>();
    // The second entry differs in its two texts, so that the expected "X*Y" proves the third field
    // is shown, in capitals, and not the second.
    users.userData.allGlimmets = {{7, "Foxie", "foxie", {}, {}, {}}, {8, "Odd", "x*y", {}, {}, {}}};
    users.userData.profileData.emplace().userGameModes = {{11, "team", true}};
    const auto N = QuestMainType::Number, G = QuestMainType::Glimmet, M = QuestMainType::GameMode,
               S = QuestMainType::Skill;
    // An asterisk turns into nothing when its type, its value or the looked-up entry is missing.
    // "* and * and *" has three types but two values, "a * b *" two values but one type, and 99
    // matches no entry. In the last case the inserted text holds an asterisk of its own, which has
    // to come out unchanged.
    const TextCase cases[] = {
        {"Play * matches with *", {N, G}, 3, 7, "Play 3 matches with FOXIE"},
        {"Deal * damage with *", {N, S}, 500, 1, "Deal 500 damage with PRIMARY"},
        {"Use * then *", {S, S}, 0, 2, "Use BASIC then SECONDARY"},
        {"Win * rounds in *", {N, M}, 2, 11, "Win 2 rounds in TEAM"},
        {"Play the game", {N}, 1, 2, "Play the game"},
        {"Use * *", {N, S}, 1, 3, "Use 1 "},
        {"Play * with *", {N, G}, 1, 99, "Play 1 with "},
        {"Win * in *", {N, M}, 1, 6, "Win 1 in "},
        {"* and * and *", {N, N, N}, 1, 2, "1 and 2 and "},
        {"a * b *", {N}, 1, 2, "a 1 b "},
        {"Play * with *", {N, G}, 1, 8, "Play 1 with X*Y"},
    };
    for (const auto& c : cases) {
        Quest::Quest quest;
        auto data = std::make_shared<Quest::QuestData>();
        data->MainTypes = c.mainTypes;
        quest.QuestData = data;
        quest.Values = {c.value1, c.value2};
        // Main types and values have to be set before this call, because the text is filled from
        // them here.
        quest.SetDescription(c.text, &users);
        EXPECT_EQ(quest.Description, c.expected) << c.text;
    }
}

TEST(QuestTextTest, ABattleResultsProgressBecomesAQuest) {
    Quest::UserQuestProgress progress;
    progress.Template = Quest::QuestTemplate{1, 1, "Play * matches"};
    progress.Value1 = 3;
    progress.Reward = 10;
    progress.BeforeProgress1 = 1;
    progress.AfterProgress1 = 2;
    auto data = std::make_shared<Quest::QuestData>();
    data->MainTypes = {QuestMainType::Number};
    // Null user data will do here: a number placeholder needs no lookup.
    Quest::Quest quest = Quest::CreateQuest(progress, data, nullptr);
    EXPECT_EQ(quest.Description, "Play 3 matches");
    // The second slot of both progress pairs was left unset above and comes out as 0.
    EXPECT_EQ(quest.Progresses, (std::array<int, 2>{1, 0}));
    EXPECT_EQ(quest.AfterProgresses, (std::array<int, 2>{2, 0}));
    EXPECT_EQ(quest.Reward, 10);
    EXPECT_EQ(quest.QuestData, data);
}

// The description is pasted in without escaping, so it must hold no quotes or backslashes.
std::string QuestRecord(int questId, int templateType, int sessionType,
                        const std::string& description = "Play * matches") {
    return R"({"QuestId":)" + std::to_string(questId) +
           R"(,"Value1":3,"Progress1":1,"Reward":10,)" +
           R"("EndAt":"2025-01-01T00:00:00Z","Template":{"Type":)" + std::to_string(templateType) +
           R"(,"Description":")" + description + R"("},"Session":{"Type":)" +
           std::to_string(sessionType) + "}}";
}

class QuestServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend.Start(false);
        quests().OnQuestsLoaded.Add([this] { ++loaded; });
    }
    QuestService& quests() { return backend.Get<QuestService>(); }
    // The reply is queued before the request goes out. UpToDate has to drop at the request and
    // come back once any answer is in, a failed one included, so the helper serves both outcomes.
    void Load(const std::string& reply, int status = 200) {
        backend.Reply("/userQuest/get", reply, status, status == 200 ? "OK" : "Server Error");
        quests().LoadQuestData();
        EXPECT_FALSE(quests().UpToDate);
        backend.Step(0.1);
        EXPECT_TRUE(quests().UpToDate);
    }

    testing::BackendWorld backend;
    int loaded = 0;
};

TEST_F(QuestServiceTest, QuestsAreSortedBySessionAndBadRecordsSkipped) {
    // Session types 1, 2 and 3 go to the daily, weekly and season lists. Of the seven records, 1
    // and 7 become daily, 2 weekly and 3 season; 4 has a session type that belongs to no list, 5
    // an unknown template type and 6 no session.
    Load("[" + QuestRecord(1, 1, 1) + "," + QuestRecord(2, 3, 2, "Deal * damage") + "," +
         QuestRecord(3, 1, 3) + "," + QuestRecord(4, 1, 4) + "," + QuestRecord(5, 99, 1) + "," +
         R"({"QuestId":6,"Template":{"Type":1,"Description":"x"}},)" + QuestRecord(7, 1, 1) + "]");

    ASSERT_EQ(quests().DailyQuests.size(), 2u);
    EXPECT_EQ(quests().DailyQuests[0].Description, "Play 3 matches");
    EXPECT_EQ(quests().DailyQuests[0].EndAt, "2025-01-01T00:00:00Z");
    EXPECT_EQ(quests().DailyQuests[0].Progresses, (std::array<int, 2>{1, 0}));
    ASSERT_EQ(quests().WeeklyQuests.size(), 1u);
    EXPECT_EQ(quests().WeeklyQuests[0].Description, "Deal 3 damage");
    EXPECT_EQ(quests().SeasonQuests.size(), 1u);
    EXPECT_EQ(quests().Version, 1);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(backend.world.log().Contains(LogLevel::Info, "User quest response: ["));
    // The logged version is still 0 although Version is now 1, so the line is written before the
    // count goes up.
    EXPECT_TRUE(backend.world.log().Contains(LogLevel::Info, " Version: 0"));
    EXPECT_TRUE(backend.world.log().Contains(LogLevel::Warning, "Quest 5 "));
    EXPECT_TRUE(backend.world.log().Contains(LogLevel::Warning, "Quest 6 "));
}

TEST_F(QuestServiceTest, ANullReplyEmptiesTheListsAndFailuresKeepThem) {
    Load("[" + QuestRecord(1, 1, 1) + "]");
    Load("not json");
    EXPECT_EQ(quests().DailyQuests.size(), 1u);
    EXPECT_EQ(quests().Version, 1);
    Load("{}", 500);
    EXPECT_EQ(quests().DailyQuests.size(), 1u);
    EXPECT_TRUE(backend.world.log().Contains(LogLevel::Info, "User quest load failed: "));
    Load("null");
    EXPECT_TRUE(quests().DailyQuests.empty());
    // Four loads fired the event four times, but Version counts just the two accepted ones, the
    // first list and the null.
    EXPECT_EQ(quests().Version, 2);
    EXPECT_EQ(loaded, 4);
}

}  // namespace
}  // namespace Glimmets
