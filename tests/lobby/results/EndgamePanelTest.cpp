/*
 * Checks the end screen as a whole, from the result text it opens with to the scene request its
 * buttons send. Most tests script the result and profile replies, open the screen with a rank and
 * the fame before and after, wait for the reveal, and then step time and read the widgets. Two
 * things run side by side after opening: the result post, which brings the quest progress, and the
 * profile refresh, which releases the reveal or is given up after a wait. The battle totals and
 * scene data are static, so each test builds a new EndScreenWorld to start from known values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "battle/characters/health/PvPCharacterHealthController.h"
#include "battle/log/PlayerBattlePersistentData.h"
#include "engine/Log.h"
#include "foundation/popups/PopupManager.h"
#include "foundation/services/FindService.h"
#include "lobby/quests/QuestCard.h"
#include "lobby/results/EndgameGainedMedalGUI.h"
#include "lobby/results/EndgameQuestGUI.h"
#include "lobby/results/EndgameResultGUI.h"
#include "lobby/results/EndgameTrophyGUI.h"
#include "lobby/results/TeamGameScoreBoardGUI.h"
#include "lobby/rewards/TweenUIFlow.h"
#include "lobby/roster/BaseSceneGlimmet.h"
#include "online/data/PvpPersistentSceneData.h"
#include "tests/lobby/LobbySupport.h"
#include "tests/lobby/results/EndScreenWorld.h"

namespace Glimmets::testing {
namespace {

using Data = PvP::Data::PlayerBattlePersistentData;
using nlohmann::json;

TEST(EndgamePanelTest, TheResultFollowsTheModeAndTheRank) {
    using M = GameModeType;
    struct Case {
        std::optional<M> mode;
        int rank;
        bool win;
        std::string text;
    };
    // The rows sit at the edges of the rules. Duel, Team and Shootout show words instead of a
    // place. Deathmatch still wins at rank 3 and loses at 4, showing the place both times.
    // Contagion shows "DEFEAT!" for rank -1 but the place for rank 2. Without a mode the place is
    // shown, and rank 2 already loses.
    const Case cases[] = {
        {M::Duel, 1, true, "VICTORY!"},         {M::Duel, 2, false, "DEFEAT!"},
        {M::Team, 1, true, "VICTORY!"},         {M::Shootout, 3, false, "DEFEAT!"},
        {M::Deathmatch, 3, true, "YOU ARE #3"}, {M::Deathmatch, 4, false, "YOU ARE #4"},
        {M::Wanted, 1, true, "YOU ARE #1"},     {M::TreasureHunt, 5, false, "YOU ARE #5"},
        {M::Contagion, -1, false, "DEFEAT!"},   {M::Contagion, 2, true, "YOU ARE #2"},
        {std::nullopt, 1, true, "YOU ARE #1"},  {std::nullopt, 2, false, "YOU ARE #2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BattleEnd::ResultFor(c.mode, c.rank),
                  (BattleEnd::ResultPresentation{c.win, c.text}))
            << (c.mode ? static_cast<int>(*c.mode) : 0) << " rank " << c.rank;
}

TEST(EndgamePanelTest, TheScreenShowsThePlayedCreatureWithItsResult) {
    for (const auto& [rank, text, clip] :
         {std::tuple{1, "VICTORY!", "Win"}, std::tuple{2, "DEFEAT!", "Lose"}}) {
        // Foxie differs from the default fighter's Bubo, so a screen that showed the lobby's
        // selected creature would fail here.
        EndScreenWorld w({Fighter{1, "Tester", 0, "Foxie"}});
        w.Open(rank, 40, 48);
        EXPECT_EQ(w.panel->EndgameResultGUI->ResultText->text(), text);
        BaseSceneGlimmet* model = w.panel->Model();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->PersistentData.AssetCode, "Foxie");
        EXPECT_EQ(&model->transform().parent()->gameObject(),
                  &w.panel->_playerParent->gameObject());
        EXPECT_TRUE(model->_animationPlayer->IsPlaying(rank == 1 ? model->_win : model->_lose))
            << clip;
        EXPECT_EQ(w.panel->EndgameResultGUI->_winSound->isPlaying(), rank == 1);
        EXPECT_EQ(w.panel->EndgameResultGUI->_loseSound->isPlaying(), rank != 1);
    }
}

TEST(EndgamePanelTest, TheBattleResultPostsTheSixteenKeysOfTheLogWithTheCreaturePlayed) {
    // The lobby's selected record is Bubo (1); the battle was played with Foxie (4).
    EndScreenWorld w({Fighter{1, "Tester", 0, "Foxie", 2, {123.9f, 45.5f, 0.2f}}});
    w.player->CombatController->HighestKillStreak = 2;
    w.player->CombatController->CharacterHealthController->TotalHealAmountInBattle = 0.7f;
    Data::TotalRageTime = 12.9f;
    // The log is changed through a reference before Open, because opening the screen is what
    // starts the post built from it.
    auto& log = *w.service->BattleLog;
    log.DeadCount = 1;
    log.BattleTime = 93.8f;
    log.WonRoundCount = 2;
    log.IsRematch = true;
    w.ReplyResult();
    w.Open(1, 40, 48);
    // The post goes out over the following frames, not inside Open.
    w.lobby.world.Frames(3);

    const auto posts = w.lobby.RequestsTo("/v1/battle/result");
    ASSERT_EQ(posts.size(), 1u);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"bi", "41"}, {"gm", "6"},  {"pi", "4"},  {"ur", "1"},    {"ir", "true"}, {"kc", "2"},
        {"dc", "1"},  {"csc", "0"}, {"ha", "0"},  {"s1d", "123"}, {"s2d", "45"},  {"s3d", "0"},
        {"hks", "2"}, {"wrc", "2"}, {"rt", "12"}, {"gt", "93"},
    };
    // Both sides are ordered lists of pairs, so the order of the keys is checked along with their
    // values.
    EXPECT_EQ(LobbyWorld::Form(posts[0]), expected);
    EXPECT_TRUE(log.IsWin);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Data::SkillUsageData[i].UsageCount, i + 1);
        // The fixture gives these skills 7 hits each, so a 0 here cannot come from an unset
        // source.
        EXPECT_EQ(Data::SkillUsageData[i].HitCount, 0) << "hits are not copied";
    }
    // The totals keep the full fraction; the cut to 123 happens just for the post.
    EXPECT_FLOAT_EQ(Data::SkillUsageData[0].DamageGiven, 123.9f);
}

TEST(EndgamePanelTest, TheRevealRunsOnItsTimelineOnceTheProfileArrivesOrItsWaitEnds) {
    // Both passes expect the same timeline. The offsets count from the reveal, not from Open, so
    // it makes no difference whether the reveal came from the profile or from the end of the wait.
    for (bool profile : {true, false}) {
        SCOPED_TRACE(profile ? "profile" : "time-out");
        EndScreenWorld w;
        w.ReplyResult();
        if (profile)
            w.ReplyProfile();
        w.Open(1, 40, 48);
        // Twelve seconds leave room for the ten-second wait of the pass without a profile. Probing
        // starts right after this, which makes the reveal time zero.
        ASSERT_TRUE(w.UntilRevealed(12));
        auto& panel = *w.panel;
        const auto& flow = *panel.EndgameQuestGUI->_uiFlow;
        const std::vector<std::function<bool()>> probes = {
            [&] { return panel.EndgameResultGUI->ResultText->transform().localScale().x > 0; },
            [&] { return panel.GainedMedalGUI->_panel->localScale().x > 0; },
            [&] { return panel._trophyButton->transform().localScale().x > 0; },
            [&] { return panel._buttonsPanel->localScale().x > 0; },
            [&] { return flow.CreatedParticleCount() > 0; },  // the medals fly: the quests began
            [&] { return panel._teamGameScoreBoardGUI->_panel->activeSelf(); },
        };
        const auto times = w.FirstTimes(probes, 2.0);
        // The steps are 0.3 s apart after the first gap of 0.35. The last entry is -1 because a
        // duel has no team scoreboard. The tolerance of 0.05 is three frames of 1/60 s.
        const std::vector<double> expected = {0, 0.35, 0.65, 0.95, 1.25, -1};
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(times[i], expected[i], 0.05) << "step " << i;
        // Fame goes from 40 to 48, a gain of 8. At 3 medals a particle that takes two full
        // particles and one for the remaining 2.
        EXPECT_EQ(flow.CreatedParticleCount(), 3) << "8 medals, 3 a particle";
    }
}

TEST(EndgamePanelTest, WithoutAProfileTheRevealComesAfterTenSecondsAndOnlyOnce) {
    EndScreenWorld w;
    w.ReplyResult();
    w.Open(1, 40, 48);
    const auto waited = w.UntilRevealed(12);
    ASSERT_TRUE(waited);
    EXPECT_NEAR(*waited, BattleEnd::EndgamePanel::kProfileWaitSeconds, 0.1);
    EXPECT_TRUE(w.lobby.world.log().Contains("the end screen shows what it has"));
    // The profile now arrives late, once by a direct call and once by a scripted reply, and twelve
    // more seconds pass, which is longer than the wait. A second reveal from either source would
    // add another log entry.
    w.panel->OnProfileDataFetch(true);
    w.ReplyProfile();
    w.lobby.world.Step(12);
    int reveals = 0;
    for (const auto& entry : w.lobby.world.log().Entries())
        reveals += entry.text == "End screen revealed";
    EXPECT_EQ(reveals, 1);
}

TEST(EndgamePanelTest, AFailedPostIsRetriedWithGrowingPausesThenThePlayerIsTold) {
    EndScreenWorld w;
    // One failure is scripted for each try the panel makes, so no attempt can succeed.
    for (int i = 0; i < BattleEnd::EndgamePanel::kPostTries; ++i)
        w.lobby.Fail("/v1/battle/result");
    w.ReplyProfile();
    w.Open(1, 40, 48);
    std::vector<double> postedAt;
    for (double t = 0; t < 10; t += 1.0 / 60.0) {
        // A post is noticed in the frame after it was sent, so the times can be a frame late. The
        // pauses are differences of such times, and the delay cancels out.
        if (w.lobby.RequestsTo("/v1/battle/result").size() > postedAt.size())
            postedAt.push_back(t);
        w.lobby.world.Frame();
    }
    ASSERT_EQ(postedAt.size(), 5u) << "five tries, no more";
    // The pause doubles after each failure. Together they last 7.5 s, so a sixth try after a pause
    // of up to about two seconds would still fall inside the ten-second loop and be counted.
    const double pauses[] = {0.5, 1, 2, 4};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(postedAt[i + 1] - postedAt[i], pauses[i], 0.1) << "pause " << i;
    EXPECT_TRUE(FindService<PopupManager>()->IsOpen("GeneralFailedPopupPanel"));
    EXPECT_TRUE(w.lobby.world.log().Contains("User quest load failed: "));
    EXPECT_TRUE(w.panel->Revealed()) << "the profile still refreshes and the screen reveals";
    // Quest cards are made from the result's reply, so without a reply there are none, although
    // the screen itself still reveals.
    EXPECT_TRUE(w.panel->EndgameQuestGUI->QuestCards().empty());
}

TEST(EndgamePanelTest, TheButtonsLeaveForTheirScenes) {
    struct Case {
        const char* button;
        SceneTypes scene;
    };
    for (const Case c : {Case{"RematchButton", SceneTypes::PvPWaitingRoom},
                         Case{"BackToBaseButton", SceneTypes::PvP_Base},
                         Case{"TrophyButton", SceneTypes::PvP_Base}}) {
        SCOPED_TRACE(c.button);
        EndScreenWorld w;
        w.ReplyResult();
        w.ReplyProfile();
        w.Open(2, 40, 48);
        ASSERT_TRUE(w.UntilRevealed());
        // The buttons scale in 0.95 s after the reveal, so the click waits until they are on
        // screen.
        w.lobby.world.Step(1.5);
        // Read before the click, so that the id expected in the event is the one of the battle
        // just played, whatever the click does to the static value.
        const std::string battleId = PvpPersistentSceneData::BattleId;
        ASSERT_TRUE(w.Named(c.button).GetComponent<engine::Button>()->Click());
        // Exactly one request is expected, so a button that also triggered another one's handler
        // would fail here.
        ASSERT_EQ(w.lobby.sceneRequests.size(), 1u);
        const SceneLoadEventData& request = w.lobby.sceneRequests[0];
        EXPECT_EQ(request.type, c.scene);
        EXPECT_EQ(request.action, LoadSceneAction::KillAll);
        EXPECT_FALSE(request.skipLoadingScene);
        EXPECT_FALSE(request.callback);
        // Just the rematch button sets this flag; the fixture cleared it before the click.
        EXPECT_EQ(PvpPersistentSceneData::IsRematch, c.scene == SceneTypes::PvPWaitingRoom);
        EXPECT_EQ(PvpPersistentSceneData::IsClickedTrophyOnGameEndPanel,
                  std::string(c.button) == "TrophyButton");
        const auto rematches = w.lobby.Events("rematch_clicked");
        if (c.scene != SceneTypes::PvPWaitingRoom) {
            EXPECT_TRUE(rematches.empty());
            continue;
        }
        ASSERT_EQ(rematches.size(), 1u);
        EXPECT_EQ(
            Params(rematches[0]),
            (std::vector<std::pair<std::string, std::string>>{
                {"glimmet_name", "Bubo"}, {"previous_battle_id", battleId}, {"mode", "Duel"}}));
    }
}

// Progress records of the battle result's reply.
json Progress(int id, int type, int value, int before, int after, int reward) {
    return {{"QuestId", id},
            {"Template", {{"Id", type}, {"Type", type}, {"Description", "Play * matches"}}},
            {"Value1", value},
            {"Reward", reward},
            {"BeforeProgress1", before},
            {"AfterProgress1", after}};
}

TEST(EndgamePanelTest, QuestCardsPayOnlyForQuestsThisBattleCompletedAndSkipUnknownTemplates) {
    EndScreenWorld w;
    // Quest 1 goes from 2 to 3 of 3 and pays its 12. Quest 2 has the unknown type 99. Quest 3 goes
    // from 5 to 6 of 5, so it was complete before this battle and its 30 are not paid. Quest 4
    // goes from 1 to 2 of 10, is still open, and its 40 are not paid.
    const json reply = {Progress(1, 1, 3, 2, 3, 12), Progress(2, 99, 3, 0, 1, 50),
                        Progress(3, 1, 5, 5, 6, 30), Progress(4, 11, 10, 1, 2, 40)};
    w.ReplyResult(reply.dump());
    w.ReplyProfile();
    w.Open(1, 40, 48);
    ASSERT_TRUE(w.UntilRevealed());
    auto& quests = *w.panel->EndgameQuestGUI;
    EXPECT_EQ(quests.QuestCards().size(), 3u) << "the unknown template is skipped";
    EXPECT_TRUE(w.lobby.world.log().Contains("Quest 2 has no known template and is skipped"));
    w.lobby.world.Step(10);
    EXPECT_EQ(quests.TotalGainedMedal(), 12) << "the quest done before pays nothing again";
    // The bar starts at 40 and receives the 12 quest medals and the 8 battle medals, ending at 60.
    EXPECT_FLOAT_EQ(w.panel->EndgameTrophyGUI->CurrentValue(), 40 + 12 + 8);
}

TEST(EndgamePanelTest, ANullReplyGivesNoCardsAndTheBattleMedalsStillFly) {
    EndScreenWorld w;
    // "null" is valid JSON but not a list, so this takes a different path from the default "[]":
    // the failure is logged and the screen goes on without cards.
    w.ReplyResult("null");
    w.ReplyProfile();
    w.Open(1, 40, 48);
    ASSERT_TRUE(w.UntilRevealed());
    EXPECT_TRUE(w.lobby.world.log().Contains("Quest progresses cannot deserialized"));
    EXPECT_TRUE(w.panel->EndgameQuestGUI->QuestCards().empty());
    w.lobby.world.Step(4);
    EXPECT_FLOAT_EQ(w.panel->EndgameTrophyGUI->CurrentValue(), 48);
}

TEST(EndgamePanelTest, TheFameBarCrossesIntoTheNextSegmentOnceAndStaysFullPastTheLastItem) {
    struct Case {
        int before, after;
        std::string shownBefore, shownAfter;
        int unlocks;
        bool fullAtStart;
    };
    // The items stand at 100, 200 and 300. From 120 to 220 the bar passes 200 and moves into the
    // last segment. From 350 it is already past the last item, so it starts full and unlocks
    // nothing. From 290 to 330 it passes 300, which counts as one unlock, but there is no further
    // segment to move into.
    for (const Case& c : {Case{120, 220, "120/200", "220/300", 1, false},
                          Case{350, 370, "350/300", "370/300", 0, true},
                          Case{290, 330, "290/300", "330/300", 1, false}}) {
        SCOPED_TRACE(c.before);
        EndScreenWorld w;
        w.ReplyResult();
        w.ReplyProfile();
        w.Open(1, c.before, c.after);
        auto& bar = *w.panel->EndgameTrophyGUI;
        EXPECT_EQ(bar._medalText->text(), c.shownBefore);
        // This compares two truths: the slider has to be full at the start in the one case that
        // asks for it, and not full in the others.
        EXPECT_EQ(bar._fillSlider->value() == bar._fillSlider->maxValue(), c.fullAtStart);
        ASSERT_TRUE(w.UntilRevealed());
        w.lobby.world.Step(5);
        EXPECT_EQ(bar._medalText->text(), c.shownAfter);
        EXPECT_EQ(bar.CurrentIndex(), 2);
        EXPECT_EQ(bar.UnlockCount(), c.unlocks) << "the clip plays once per item passed";
        EXPECT_EQ(bar._fillSlider->minValue(), 200) << "the last segment";
        EXPECT_EQ(bar._fillSlider->maxValue(), 300);
    }
}

TEST(EndgamePanelTest, ALossOfFameShowsAMinusAndFliesNothing) {
    EndScreenWorld w;
    w.ReplyResult();
    w.ReplyProfile();
    w.Open(2, 50, 42);
    // The sign is the Unicode minus, not the ASCII hyphen, so a plain "-8" would not match.
    EXPECT_EQ(w.panel->GainedMedalGUI->_gainedMedalText->text(), "\u22128");
    ASSERT_TRUE(w.UntilRevealed());
    w.lobby.world.Step(4);
    EXPECT_EQ(w.panel->EndgameQuestGUI->_uiFlow->CreatedParticleCount(), 0);
    // The bar stays at the fame before the battle. The loss of 8 is shown as text and is not run
    // on the bar.
    EXPECT_FLOAT_EQ(w.panel->EndgameTrophyGUI->CurrentValue(), 50);
}

TEST(EndgamePanelTest, AnEmptyTrophyRoadStillPostsAndReveals) {
    // With no items there is no next goal, so the label is the bare fame, "40", instead of the
    // "40/100" form. The post and the medal count have to work without a segment.
    EndScreenWorld w({Fighter{}}, GameModeType::Duel, json::array());
    w.ReplyResult();
    w.ReplyProfile();
    w.Open(1, 40, 48);
    EXPECT_EQ(w.panel->EndgameTrophyGUI->_medalText->text(), "40");
    ASSERT_TRUE(w.UntilRevealed());
    w.lobby.world.Step(4);
    EXPECT_EQ(w.lobby.RequestsTo("/v1/battle/result").size(), 1u);
    EXPECT_EQ(w.panel->EndgameTrophyGUI->_medalText->text(), "48");
}

TEST(EndgamePanelTest, TheHintsShowOneAfterAnotherOnceEachAndHideWhenTheScreenCloses) {
    EndScreenWorld w;
    w.ReplyResult();
    w.ReplyProfile();
    w.Open(1, 40, 48);
    const auto& bubbles = w.panel->_miniDescriptionControllers;
    ASSERT_EQ(bubbles.size(), 2u);
    const auto shown = [&](std::size_t i) { return bubbles[i]->baseObje->activeSelf(); };
    // The two steps put the first hint's appearance between 1.1 and 1.4 s after Open. By 6.4 s it
    // has made way for the second.
    w.lobby.world.Step(1.1);
    EXPECT_FALSE(shown(0));
    w.lobby.world.Step(0.3);
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(bubbles[0]->IsShowable()) << "marked as shown";
    w.lobby.world.Step(5);
    EXPECT_FALSE(shown(0));
    EXPECT_TRUE(shown(1));
    w.panel->gameObject().SetActive(false);
    EXPECT_FALSE(shown(1));
    // Reopening would start the hints again if they were not marked as shown. Eight seconds cover
    // the time at which both would have appeared.
    w.panel->gameObject().SetActive(true);
    w.lobby.world.Step(8);
    EXPECT_FALSE(shown(0) || shown(1)) << "each once per device";
}

TEST(EndgamePanelTest, GoingResetsTheBattleTotals) {
    EndScreenWorld w({Fighter{1, "Tester", 0, "Bubo", 0, {5, 6, 7}}});
    w.player->CombatController->CharacterHealthController->TotalHealAmountInBattle = 9;
    w.Open(1, 40, 48);
    // Opening the screen copies the heal into the totals. Checking the 9 first makes sure that the
    // 0 below comes from the reset and not from a copy that never happened.
    EXPECT_FLOAT_EQ(Data::HealAmount, 9);
    // The object is destroyed at once, with no frame in between, so the totals have to be cleared
    // by the panel's own teardown.
    engine::DestroyImmediate(&w.panel->gameObject());
    EXPECT_EQ(Data::HealAmount, 0);
    for (const auto& usage : Data::SkillUsageData)
        EXPECT_EQ(usage.UsageCount, 0);
}

}  // namespace
}  // namespace Glimmets::testing
