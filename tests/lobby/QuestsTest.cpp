/*
 * Tests quests at three levels: the parsing and formatting of times, the quest lists inside a full
 * lobby, and a single card filled as at the end of a battle. QuestsFixture starts a lobby on given
 * quest records and then sets its clock, so countdowns and reloads follow from known times.
 * CardFixture needs no lobby: it builds one card with its labels and bar and runs the fill on it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "lobby/quests/QuestCard.h"
#include "lobby/quests/QuestController.h"
#include "lobby/quests/QuestTime.h"
#include "lobby/scene/PvPBaseSceneControllerService.h"
#include "lobby/trophy_road/TrophyRoadController.h"
#include "online/quest/QuestData.h"
#include "tests/lobby/LobbySupport.h"

namespace Glimmets {
namespace {

using nlohmann::json;
using testing::Click;
using testing::LobbyWorld;
using namespace std::chrono_literals;

// Dereferences the parse result unchecked, so it takes well-formed text; malformed text is tested
// on ParseUtcTime itself.
std::chrono::system_clock::time_point Utc(const std::string& text) {
    return *Quest::ParseUtcTime(text);
}

TEST(QuestsTest, EndTimesReadAsUtcWhateverTheirZone) {
    EXPECT_EQ(Utc("2030-01-02T03:04:05Z"), Utc("2030-01-02T03:04:05"));
    EXPECT_EQ(Utc("2030-01-02T03:04:05.250Z"), Utc("2030-01-02T03:04:05Z"));
    // The offset is taken off to reach UTC: 05:04:05 at +02:00 is 03:04:05Z, and 23:04:05 at
    // -04:00 becomes 03:04:05Z on the next day.
    EXPECT_EQ(Utc("2030-01-02T05:04:05+02:00"), Utc("2030-01-02T03:04:05Z"));
    EXPECT_EQ(Utc("2030-01-01T23:04:05-04:00"), Utc("2030-01-02T03:04:05Z"));
    // Refused are empty or free text, impossible dates and hours, an offset without its colon, and
    // anything left over after the zone.
    for (const char* bad : {"", "soon", "2030-02-30T00:00:00Z", "2030-01-02T25:00:00Z",
                            "2030-01-02T03:04:05+0200", "2030-01-02T03:04:05Zx"})
        EXPECT_FALSE(Quest::ParseUtcTime(bad)) << bad;
}

TEST(QuestsTest, RemainingTimeShowsHoursMinutesAndSecondsCountingEveryHour) {
    EXPECT_EQ(Quest::FormatRemainingTime(4h + 24min + 53s), "04h24m53s");
    // Hours do not roll over into days, and a time already past is held at zero.
    EXPECT_EQ(Quest::FormatRemainingTime(26h), "26h00m00s");
    EXPECT_EQ(Quest::FormatRemainingTime(0s), "00h00m00s");
    EXPECT_EQ(Quest::FormatRemainingTime(-5s), "00h00m00s");
}

// One template id also fills the template's own id and type. The reward is ten times the quest id,
// so a card's reward tells which quest it shows.
json QuestRecord(int id, int session, int templateId, int value1, int value2, int progress,
                 const std::string& description, const std::string& endAt) {
    return {{"QuestId", id},
            {"Progress1", progress},
            {"Progress2", 0},
            {"Value1", value1},
            {"Value2", value2},
            {"TemplateId", templateId},
            {"Template", {{"Id", templateId}, {"Type", templateId}, {"Description", description}}},
            {"Session", {{"Type", session}}},
            {"Reward", 10 * id},
            {"EndAt", endAt}};
}

// Quests ending at 18:30 UTC; the device clock reads 14:05:07 UTC, three hours ahead locally.
struct QuestsFixture {
    LobbyWorld lobby;

    // The quests must be in place before Start loads them. The clock is set afterwards, and the
    // last frame makes the timer label read the new time.
    explicit QuestsFixture(json quests) {
        lobby.quests = std::move(quests);
        lobby.Start();
        lobby.world.clock().SetUtc(Utc("2030-05-01T14:05:07Z"));
        // Catches a countdown against local time: that would start from 17:05:07 and show
        // 01h24m53s instead of 04h24m53s.
        lobby.world.clock().SetLocalOffset(180min);
        lobby.world.Frame();
    }
    Quest::QuestController& Controller() { return *lobby.Lobby().QuestController; }
    // Not for placeholder cards, which have no QuestCard to return.
    Quest::QuestCard& Card(const engine::Ref<engine::GameObject>& card) {
        return *card->GetComponent<Quest::QuestCard>();
    }
    std::string Text(Quest::QuestCard& card, engine::Ref<engine::TextLabel> Quest::QuestCard::*l) {
        return (card.*l)->text();
    }
    std::string Time() {
        return lobby.Object("DailyQuestsTime").GetComponent<engine::TextLabel>()->text();
    }
};

// Session 1 puts a quest in the daily list and 3 in the seasonal one, so the weekly list stays
// empty. In the first two quests the second value is a creature id: 2 is in the catalogue, 99 is
// not. The third quest is complete at 3 of 3.
json DailyAndSeason(const std::string& dailyEnd) {
    return json::array({
        QuestRecord(1, 1, 2, 5, 2, 3, "Play * matches with *", dailyEnd),
        QuestRecord(2, 1, 2, 4, 99, 0, "Play * matches with *", dailyEnd),
        QuestRecord(3, 3, 1, 3, 0, 3, "Play * matches", "2030-06-01T00:00:00Z"),
    });
}

TEST(QuestsTest, CardsShowEachListWithPlaceholdersForAnEmptyWeeklyList) {
    QuestsFixture f(DailyAndSeason("2030-05-01T18:30:00Z"));
    Quest::QuestController& quests = f.Controller();
    ASSERT_EQ(quests.DailyCards().size(), 2u);
    ASSERT_EQ(quests.WeeklyCards().size(), 4u);
    ASSERT_EQ(quests.SeasonalCards().size(), 1u);
    EXPECT_EQ(quests.WeeklyCards()[0]->GetComponent<Quest::QuestCard>(), nullptr);

    Quest::QuestCard& first = f.Card(quests.DailyCards()[0]);
    EXPECT_EQ(f.Text(first, &Quest::QuestCard::_progressionText), "3 / 5");
    // The stars are filled in order, the first with the match count 5, the second with the
    // upper-case name of creature 2.
    EXPECT_EQ(f.Text(first, &Quest::QuestCard::_descriptionText), "Play 5 matches with DOVADARI");
    EXPECT_EQ(f.Text(first, &Quest::QuestCard::_rewardText), "10");
    EXPECT_EQ(first._questImage->sprite(), "DovaDari_Profile");
    // A creature the catalogue does not know shows the quest's own picture.
    EXPECT_EQ(f.Card(quests.DailyCards()[1])._questImage->sprite(), "Quest_2");

    Quest::QuestCard& season = f.Card(quests.SeasonalCards()[0]);
    EXPECT_EQ(f.Text(season, &Quest::QuestCard::_progressionText), "COMPLETED");
    // The slider holds the raw progress of 3, not a fraction of the target.
    EXPECT_EQ(season._progressionSlider->value(), 3.0f);
    EXPECT_EQ(season._questImage->sprite(), "QuestCompleted");
}

TEST(QuestsTest, TheDailyTimerCountsInUtcAndAnEndedPeriodReloadsOnceAndWaits) {
    QuestsFixture f(DailyAndSeason("2030-05-01T18:30:00Z"));
    EXPECT_EQ(f.Time(), "04h24m53s");
    // Start has already loaded the quests, so later counts are taken relative to this number.
    const std::size_t loads = f.lobby.RequestsTo("/userQuest/get").size();
    const engine::GameObject* before = f.Controller().DailyCards()[0].Get();

    f.lobby.Reply("/userQuest/get", DailyAndSeason("2030-05-02T18:30:00Z"));
    // One second past the end. Thirty frames would expose a reload repeated per frame, yet just
    // one request is allowed. The new end is 24 hours after the old one, which leaves 23h59m59s.
    f.lobby.world.clock().SetUtc(Utc("2030-05-01T18:30:01Z"));
    for (int frame = 0; frame < 30; ++frame)
        f.lobby.world.Frame();
    EXPECT_EQ(f.lobby.RequestsTo("/userQuest/get").size(), loads + 1);
    EXPECT_NE(f.Controller().DailyCards()[0].Get(), before);
    EXPECT_EQ(f.Controller().DailyCards().size(), 2u);
    EXPECT_EQ(f.Time(), "23h59m59s");

    // A reload that brings the ended period again is shown, and asked for no more.
    f.lobby.Reply("/userQuest/get", DailyAndSeason("2030-05-02T18:30:00Z"));
    // The clock is now a minute past the end that the reply brings again. The first thirty frames
    // cover the one reload; the next thirty must neither request nor rebuild, so the card keeps
    // its address.
    f.lobby.world.clock().SetUtc(Utc("2030-05-02T18:31:00Z"));
    f.lobby.world.Frames(30);
    const engine::GameObject* rebuilt = f.Controller().DailyCards()[0].Get();
    f.lobby.world.Frames(30);
    EXPECT_EQ(f.lobby.RequestsTo("/userQuest/get").size(), loads + 2);
    EXPECT_EQ(f.Controller().DailyCards()[0].Get(), rebuilt);
}

TEST(QuestsTest, OpeningAfterAReloadRebuildsAndTheTrophyButtonLeadsToTheRoad) {
    QuestsFixture f(json::array());
    // An empty daily list stays empty, while an empty seasonal list gets four placeholders.
    EXPECT_TRUE(f.Controller().DailyCards().empty());
    EXPECT_EQ(f.Controller().SeasonalCards().size(), 4u);

    f.lobby.Reply("/userQuest/get", DailyAndSeason("2030-05-01T18:30:00Z"));
    f.lobby.ReplyProfile();
    f.lobby.Lobby().TrophyRoadController->FetchUserData();
    f.lobby.Settle();  // the profile, then the quest load it starts
    f.lobby.Settle();
    f.lobby.ClearEvents();
    Click(f.lobby, "QuestsButton");
    EXPECT_EQ(f.Controller().DailyCards().size(), 2u);
    EXPECT_TRUE(testing::Active(f.lobby, "QuestsCanvas"));
    EXPECT_FALSE(testing::Active(f.lobby, "MainMenuCanvas"));
    EXPECT_EQ(testing::EventNames(f.lobby), std::vector<std::string>{"quest_enter"});

    Click(f.lobby, "QuestsTrophyButton");
    EXPECT_FALSE(testing::Active(f.lobby, "QuestsCanvas"));
    EXPECT_TRUE(testing::Active(f.lobby, "TrophyRoad"));
    EXPECT_EQ(testing::LiveCamera(f.lobby), CameraType::TrophyRoad);
    EXPECT_EQ(testing::EventNames(f.lobby),
              (std::vector<std::string>{"quest_enter", "quest_exit", "trophy_road_enter"}));
}

// A card on its own, as the end-of-battle screen fills it.
struct CardFixture {
    engine::testing::TestWorld world;
    // Built through world, which therefore has to be declared first.
    Quest::QuestCard& card = world.Create("Card").AddComponent<Quest::QuestCard>();
    std::vector<int> medals;

    // The labels and the bar must be attached before Init, which already writes the increase text.
    // The target is 5 and the reward 30; before and after are the progress on either side of the
    // battle.
    CardFixture(int before, int after) {
        for (auto field : {&Quest::QuestCard::_progressionText, &Quest::QuestCard::_increaseText})
            card.*field =
                world.Create("Label", &card.gameObject()).AddComponent<engine::TextLabel>();
        card._progressionSlider =
            world.Create("Bar", &card.gameObject()).AddComponent<engine::Slider>();
        auto data = std::make_shared<Quest::QuestData>();
        Quest::Quest quest;
        quest.QuestData = data;
        quest.Values = {5, 0};
        quest.Reward = 30;
        quest.Progresses = {before, 0};
        quest.AfterProgresses = {after, 0};
        card.Init(quest, true);
    }
    std::string Progress() { return card._progressionText->text(); }
    void Fill() {
        card.Fill([this](int m) { medals.push_back(m); });
        world.Step(2.0);
    }
};

// Medals are paid when this battle crosses the target of 5: going from 3 to 5 pays 30, while 3 to
// 4 and 5 to 6 pay 0. The callback runs once in these cases too, with 0, so it also marks the end
// of an unpaid fill.
TEST(QuestsTest, AnEndOfBattleFillCountsToTheAfterProgressAndPaysOnlyOnCompletion) {
    CardFixture partial(3, 4);
    EXPECT_EQ(partial.card._increaseText->text(), "+1");
    partial.Fill();
    EXPECT_EQ(partial.Progress(), "4/5");
    EXPECT_EQ(partial.medals, std::vector<int>{0});
    EXPECT_EQ(partial.card.transform().localScale(), engine::Vector3(1.0f));

    CardFixture completing(3, 5);
    completing.Fill();
    EXPECT_EQ(completing.Progress(), "COMPLETED");
    EXPECT_EQ(completing.medals, std::vector<int>{30});

    CardFixture doneBefore(5, 6);
    doneBefore.Fill();
    EXPECT_EQ(doneBefore.Progress(), "COMPLETED");
    EXPECT_EQ(doneBefore.medals, std::vector<int>{0}) << "completed by an earlier battle";

    CardFixture immediate(3, 4);
    // The immediate form calls back within the call, with no time stepped, and leaves the text at
    // the progress before the battle.
    immediate.card.FillImmediate([&](int m) { immediate.medals.push_back(m); });
    EXPECT_EQ(immediate.Progress(), "3/5");
    EXPECT_EQ(immediate.medals, std::vector<int>{0});
}

}  // namespace
}  // namespace Glimmets
