/*
 * Checks what a battle leaves behind for the server and for analytics: the result form, and the
 * event logs with their keys in order. The logs are ordered lists of key and value, so several
 * checks read an entry by its position, and a moved or added parameter fails them. The tests also
 * cover state carried from one battle to the next, and which client reports the bots.
 */
#include <gtest/gtest.h>

#include "online/server/gs/Quest.h"
#include "tests/battle/support/SceneWorld.h"

namespace Glimmets::PvP::testing {
namespace {

// Keeps the order of the log, so comparing the result checks both the names and their positions.
std::vector<std::string> Keys(const AnalyticsLog& log) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : log)
        keys.push_back(key);
    return keys;
}

TEST(BattleLogTest, TheRematchFlagShowsInTheNextBattleOnlyAndTheEndGameStampsTheBattleTime) {
    SceneWorld w;
    ASSERT_TRUE(w.Connect());
    // A static flag that has to be set before the start: the new battle's log takes it over and
    // clears it.
    PvpPersistentSceneData::IsRematch = true;
    w.Start(SceneWorld::MakeStart(1, {{1}, {2, 0, true}}));
    EXPECT_TRUE(w.service->BattleLog->IsRematch);
    EXPECT_FALSE(PvpPersistentSceneData::IsRematch);
    // Moves the clock without stepping the world. The log keeps 93.8 s, while the form sends whole
    // seconds, cut down to 93 and not rounded to 94.
    w.world.clock().Advance(std::chrono::milliseconds(93800));
    w.DeliverMessage(R"({"c":"eg"})");
    w.world.Frame();
    EXPECT_NEAR(w.service->BattleLog->BattleTime, 93.8, 1e-3);
    const auto form = GS::Quest::BattleResultForm(*w.service->BattleLog);
    EXPECT_EQ(form.back(), (std::pair<std::string, std::string>{"gt", "93"}));
    EXPECT_EQ(form[4], (std::pair<std::string, std::string>{"ir", "true"}));

    // Makes a fresh log from the flag, which the first battle has already cleared.
    w.service->SetBattleLog();
    EXPECT_FALSE(w.service->BattleLog->IsRematch) << "cleared for the battle after it";
}

TEST(BattleLogTest, EveryBattleEventCarriesItsParametersInOrder) {
    RunningBattle battle(1);
    battle.w.Player()->GlimmetController->PersistentData.GlimmetName = "Testy";
    PvPAnalyticsController& a = *battle.w.analytics;
    const std::vector<std::string> defaults = {"battle_id", "mode"};
    // Takes the head by value and returns it extended, so calls can be nested to add the defaults
    // in the middle.
    auto with = [](std::vector<std::string> head, const std::vector<std::string>& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    EXPECT_EQ(Keys(a.BattleStartLog()), with({"event_name", "glimmet_name"}, defaults));
    EXPECT_EQ(
        Keys(a.GlimmetStatLog()),
        with(with({"event_name"}, defaults),
             {"glimmet_name", "basic_skill_used", "basic_skill_hit_count",
              "basic_skill_damage_given", "primary_skill_used", "primary_skill_hit_count",
              "primary_skill_damage_given", "secondary_skill_used", "secondary_skill_hit_count",
              "secondary_skill_damage_given", "glimmet_hit_taken"}));
    EXPECT_EQ(Keys(a.GlimmetDeathLog(true, "a", "b", {1, 2, 3})),
              with(with({"event_name"}, defaults),
                   {"dead_glimmet_name", "killer_glimmet_name", "is_player", "pos_x", "pos_z"}));
    EXPECT_EQ(Keys(a.BattleResultLog(1, 8, 18, 60)),
              with(with({"event_name", "glimmet_name"}, defaults),
                   {"placement", "gained_trophy", "total_trophy", "battle_time"}));
    // The one battle event here that names the previous battle's id in place of the current one.
    EXPECT_EQ(
        Keys(a.RematchClickedLog()),
        (std::vector<std::string>{"event_name", "glimmet_name", "previous_battle_id", "mode"}));
    EXPECT_EQ(Keys(PvPAnalyticsController::PingLog(true)), std::vector<std::string>{"event_name"});

    const AnalyticsLog start = a.BattleStartLog();
    EXPECT_EQ(std::get<std::string>(start[1].second), "Testy");
    EXPECT_EQ(std::get<std::string>(start[2].second), PvpPersistentSceneData::BattleId);
    EXPECT_EQ(std::get<std::string>(start[3].second), "Mode 6");
    // Entry 7 follows the event name, two defaults, two glimmet names, the player flag and pos_x.
    // For the position {1, 2, 3} it holds 3; the height is not reported.
    const AnalyticsLog death = a.GlimmetDeathLog(true, "a", "b", {1, 2, 3});
    EXPECT_EQ(std::get<float>(death[7].second), 3.0f) << "pos_z is the world z";
}

TEST(BattleLogTest, OnlyTheHostReportsItsBotsNumberedInRosterOrder) {
    {
        // The block ends this battle before the guest's begins.
        RunningBattle host(1);
        auto logs = host.w.analytics->EnemyGlimmetStatLogs();
        // Stops the test here on a wrong count, since the loop below indexes both logs.
        ASSERT_EQ(logs.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(std::get<std::string>(logs[i][0].second), "glimmet_stats_ai");
            EXPECT_EQ(logs[i][4].first, "glimmet_index");
            // The index sent counts from 1, not from 0.
            EXPECT_EQ(std::get<std::int32_t>(logs[i][4].second), i + 1);
        }
        EXPECT_EQ(Keys(logs[0]).back(), "glimmet_hit_taken");
    }
    RunningBattle guest(2);
    EXPECT_TRUE(guest.w.analytics->EnemyGlimmetStatLogs().empty()) << "its bots are remoteAI";
}

}  // namespace
}  // namespace Glimmets::PvP::testing
