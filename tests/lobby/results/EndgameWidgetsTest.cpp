/*
 * Checks the parts of the end screen one by one: the team scoreboard, the fame bar's pictures, the
 * page swiper, the statistics panel and the team result page. Parts that depend on a finished
 * battle run inside an EndScreenWorld; the others are built by hand in a bare TestWorld, with
 * their fields wired in the test. The hand-built tests set static battle data themselves and clear
 * it at their end, since it would otherwise reach later tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/log/PlayerBattlePersistentData.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/GridLayoutGroup.h"
#include "lobby/results/BattleStatElement.h"
#include "lobby/results/BattleStatsGUI.h"
#include "lobby/results/EndgameQuestGUI.h"
#include "lobby/results/EndgameResultGUI.h"
#include "lobby/results/EndgameTrophyGUI.h"
#include "lobby/results/PageSwiper.h"
#include "lobby/results/TeamGameEndPanel.h"
#include "lobby/results/TeamGameResultGUI.h"
#include "lobby/results/TeamGameScoreBoardGUI.h"
#include "lobby/rewards/TweenUIFlow.h"
#include "online/catalogue/GlimmetDataService.h"
#include "online/data/PvpPersistentSceneData.h"
#include "tests/lobby/results/EndScreenWorld.h"

namespace Glimmets::testing {
namespace {

using Data = PvP::Data::PlayerBattlePersistentData;
using nlohmann::json;
using Board = BattleEnd::TeamGameScoreBoardGUI;

// A team battle: the player (1) and 2 against four, more than the three rows a team has.
std::vector<Fighter> TeamBattle() {
    // The values are chosen for the scoreboard: Bee and Cee tie at 2 kills, Eve comes last but
    // leads with 5, and Dee has none. The player's name holds markup, and the damages end in .9 to
    // tell cutting from rounding.
    return {{1, "<b>Me</b>", 1, "Bubo", 1, {10.9f, 20.9f, 0.9f}},
            {2, "Ally", 1, "Croco", 3},
            {3, "Bee", 2, "Foxie", 2},
            {4, "Cee", 2, "Videv", 2},
            {5, "Dee", 2, "Voltic", 0},
            {6, "Eve", 2, "Venomeon", 5}};
}

std::vector<std::string> Names(const std::vector<Board::TeamGameScoreBoardItemGUI>& rows) {
    std::vector<std::string> names;
    for (const auto& row : rows)
        names.push_back(row.NameText->text());
    return names;
}

TEST(EndgameWidgetsTest, TheTeamScoreBoardSortsByKillsKeepsTiesInOrderAndClampsItsRows) {
    EndScreenWorld w(TeamBattle(), GameModeType::Team);
    w.ReplyResult();
    w.ReplyProfile();
    w.Open(1, 40, 48);
    Board& board = *w.panel->_teamGameScoreBoardGUI;
    ASSERT_EQ(board.Team2scoreBoardItems.size(), 3u);
    // The sorted data keeps all four enemies; just the rows are limited to three. With 5, 2, 2 and
    // 0 kills, Dee is the one left without a row, and Bee stays ahead of Cee because she came
    // first in the battle.
    EXPECT_EQ(board.EnemyTeamData().size(), 4u);
    EXPECT_EQ(Names(board.Team2scoreBoardItems), (std::vector<std::string>{"Eve", "Bee", "Cee"}));
    // Ally has 3 kills and the player 1, so the player is not in the first row merely for being
    // local.
    EXPECT_EQ(board.Team1scoreBoardItems[0].NameText->text(), "Ally");
    const auto& me = board.Team1scoreBoardItems[1];
    EXPECT_EQ(me.NameText->text(), engine::TextLabel::Escape("<b>Me</b>")) << "plain text";
    EXPECT_EQ(me.NameText->color(), Board::kPlayerNameColor);
    EXPECT_NE(board.Team1scoreBoardItems[0].NameText->color(), Board::kPlayerNameColor);
    EXPECT_EQ(me.KillCountText->text(), "1");
    // 10.9, 20.9 and 0.9 become 10, 20 and 0, which makes 30. Adding first would give 32.7 and
    // show 32.
    EXPECT_EQ(me.TotalDamageText->text(), "30") << "each skill truncated before adding";
    EXPECT_EQ(me.TeamId, 1);
    const auto bubo =
        FindService<PvP::Data::GlimmetDataService>()->GetPersistentDataWithAssetCode("Bubo");
    EXPECT_EQ(me.profileImage->sprite(), bubo->UIData.ProfileSprite);
}

TEST(EndgameWidgetsTest, ATeamMatchShowsTheScoreBoardThenTheButtonsAndQuestsAfterContinue) {
    EndScreenWorld w(TeamBattle(), GameModeType::Shootout);
    w.ReplyResult();
    w.ReplyProfile();
    w.Open(2, 40, 48);
    ASSERT_TRUE(w.UntilRevealed());
    auto& panel = *w.panel;
    engine::Button& next = *panel._teamGUIContinueButton;
    const auto& flow = *panel.EndgameQuestGUI->_uiFlow;
    // Two seconds go well past the 0.95 s at which a duel shows its buttons, so -1 here means that
    // they are held back and not just late.
    const auto times = w.FirstTimes(
        {[&] { return panel._teamGameScoreBoardGUI->_panel->transform().localScale().x > 0; },
         [&] { return next.transform().localScale().x > 0; },
         [&] { return panel._buttonsPanel->localScale().x > 0; },
         [&] { return flow.CreatedParticleCount() > 0; }},
        2.0);
    EXPECT_NEAR(times[0], 0.95, 0.05);
    EXPECT_NEAR(times[1], 1.25, 0.05);
    EXPECT_EQ(times[2], -1) << "the buttons wait for continue";
    EXPECT_EQ(times[3], -1) << "so do the quests";

    ASSERT_TRUE(next.Click());
    EXPECT_FALSE(next.gameObject().activeSelf());
    // The times now count from the click. The scoreboard leaves first, and the buttons and then
    // the quests follow at steps of 0.3 s.
    const auto after =
        w.FirstTimes({[&] { return !panel._teamGameScoreBoardGUI->_panel->activeSelf(); },
                      [&] { return panel._buttonsPanel->localScale().x > 0; },
                      [&] { return flow.CreatedParticleCount() > 0; }},
                     2.0);
    EXPECT_NEAR(after[0], 0.3, 0.05) << "the scoreboard scales out";
    EXPECT_NEAR(after[1], 0.6, 0.05);
    EXPECT_NEAR(after[2], 0.9, 0.05) << "0.6 s after the scoreboard has gone";
}

TEST(EndgameWidgetsTest, TheFameBarShowsTheNextItemsPicture) {
    // The two items stand at 100 and 200 fame. At 40 the first is next, and at 120 the second is,
    // so one battle shows both kinds of picture.
    json items = EndScreenWorld::Items({100, 200});
    items[0]["type"] = 2;  // a creature's level: "<creature id>-<level>"
    // The part before the dash picks the creature's picture, here Venomeon for 7, and the part
    // after it is shown as the number 3 beside the secondary image.
    items[0]["code"] = "7-3";
    items[1]["type"] = 1;  // a creature unlock
    items[1]["code"] = "4";
    EndScreenWorld w({Fighter{}}, GameModeType::Duel, items);
    w.ReplyResult();
    w.ReplyProfile();
    w.Open(1, 40, 120);
    auto& bar = *w.panel->EndgameTrophyGUI;
    const auto* glimmets = FindService<PvP::Data::GlimmetDataService>();
    const auto sprite = [&](const char* code) {
        return glimmets->GetBaseSceneGlimmetWithAssetCode(code)
            ->PersistentData.UIData.ProfileSprite;
    };
    EXPECT_EQ(bar._nextTrophyImage->sprite(), sprite("Venomeon"));
    EXPECT_TRUE(bar._nextTrophySecondaryImage->gameObject().activeSelf());
    EXPECT_EQ(bar._nextTrophyText->text(), "3");
    EXPECT_TRUE(w.lobby.world.log().Contains(
        "Item type GlimmetLevelUp Description: coins Code: 7-3 Name: Pouch 1"));
    ASSERT_TRUE(w.UntilRevealed());
    w.lobby.world.Step(4);
    // Passing 100 changes the picture to the unlock's creature, Foxie for code "4". An unlock has
    // no level, so the secondary image is switched off again.
    EXPECT_EQ(bar._nextTrophyImage->sprite(), sprite("Foxie"));
    EXPECT_FALSE(bar._nextTrophySecondaryImage->gameObject().activeSelf());
    EXPECT_EQ(bar._medalText->text(), "120/200");
}

// A swiper with two rows of cards and both page buttons, without a lobby or battle. world has to
// be declared before swiper, because members are initialised in that order and swiper is created
// in it.
struct SwiperFixture {
    engine::testing::TestWorld world;
    Omber::Common::PageSwiper::PageSwiper& swiper =
        world.Create("Grid").AddComponent<Omber::Common::PageSwiper::PageSwiper>();

    explicit SwiperFixture(int cards) {
        auto& grid = swiper.gameObject().AddComponent<engine::GridLayoutGroup>();
        grid.SetCellSize({300, 200});
        grid.SetSpacing({20, 20});
        grid.SetConstraint(engine::GridConstraint::FixedRowCount);
        grid.SetConstraintCount(2);
        for (int i = 0; i < cards; ++i)
            world.Create("Card", &swiper.gameObject());
        swiper._gridLayout = &grid;
        auto& buttons = world.Create("Buttons");
        // The buttons start hidden, so finding them active later shows that the swiper switched
        // them on.
        buttons.SetActive(false);
        swiper._buttonsParent = &buttons.transform();
        swiper._previousPageButton =
            &world.Create("Previous", &buttons).AddComponent<engine::Button>();
        swiper._nextPageButton = &world.Create("Next", &buttons).AddComponent<engine::Button>();
        // Init comes last, once the cards, the grid and the buttons are in place.
        swiper.Init();
    }
};

TEST(EndgameWidgetsTest, ThePageSwiperPagesByCellAndShowsItsButtonsOnlyForSeveralPages) {
    SwiperFixture five(5);
    // Two rows hold five cards in three columns, and a page is one column wide, which gives three
    // pages.
    EXPECT_EQ(five.swiper.PageCount(), 3);
    EXPECT_TRUE(five.swiper._buttonsParent->gameObject().activeSelf());
    EXPECT_FALSE(five.swiper._previousPageButton->interactable());
    ASSERT_TRUE(five.swiper._nextPageButton->Click());
    ASSERT_TRUE(five.swiper._nextPageButton->Click());
    EXPECT_FALSE(five.swiper._nextPageButton->interactable()) << "the last page";
    // The page slides, so its position is read after a short step. A cell of 300 plus the spacing
    // of 20 makes 320 a page, and two pages to the left make -640.
    five.world.Step(0.2);
    EXPECT_FLOAT_EQ(five.swiper.transform().localPosition().x, -640);

    // Two cards fill a single column. There is nothing to turn to, so the buttons stay hidden.
    SwiperFixture two(2);
    EXPECT_EQ(two.swiper.PageCount(), 1);
    EXPECT_FALSE(two.swiper._buttonsParent->gameObject().activeSelf());
}

TEST(EndgameWidgetsTest, TheStatisticsPanelShowsRankKillsDamageAndHealThenPopsThemIn) {
    engine::testing::TestWorld world;
    Data::Reset();
    // The damage is added before rounding: 10.4 + 20.4 + 0.4 is 31.2 and shows 31, while handling
    // each skill alone would give 30. This differs from the scoreboard, which cuts first. The heal
    // of 7.6 rounds up to 8.
    Data::SkillUsageData[0].DamageGiven = 10.4f;
    Data::SkillUsageData[1].DamageGiven = 20.4f;
    Data::SkillUsageData[2].DamageGiven = 0.4f;
    Data::HealAmount = 7.6f;
    auto& stats = world.Create("Stats").AddComponent<BattleEnd::BattleStatsGUI>();
    stats._mainPanel = &world.Create("Main");
    stats._mainPanel->SetActive(false);
    stats._header = &world.Create("Header").transform();
    std::vector<BattleEnd::BattleStatElement*> elements;
    // Pointers to members let one loop build and wire the four elements. Their order here is the
    // order in which the texts are compared below.
    for (auto field :
         {&BattleEnd::BattleStatsGUI::_battleRank, &BattleEnd::BattleStatsGUI::_opponentEliminated,
          &BattleEnd::BattleStatsGUI::_damageGiven, &BattleEnd::BattleStatsGUI::_healAmount}) {
        auto& object = world.Create("Element");
        auto& element = object.AddComponent<BattleEnd::BattleStatElement>();
        element._text = &object.AddComponent<engine::TextLabel>();
        stats.*field = &element;
        elements.push_back(&element);
    }
    // No source object is given and the rank is negative, so the first two texts are expected to
    // fall back to "0". Init writes the corrected rank into data, which is why it is a named
    // variable.
    BattleEnd::BattleStatsData data(nullptr, -1);
    stats.Init(data);
    EXPECT_EQ(data.Rank, 0) << "a negative rank is stored back as 0";
    std::vector<std::string> texts;
    for (auto* element : elements)
        texts.push_back(element->_text->text());
    EXPECT_EQ(texts, (std::vector<std::string>{"0", "0", "31", "8"}));
    EXPECT_TRUE(stats._mainPanel->activeSelf());
    stats.Begin();
    // At 0.5 s the second element is already growing while the third has not begun. After 1.2 s in
    // total all four have reached full size.
    world.Step(0.5);
    EXPECT_GT(elements[1]->transform().localScale().x, 0);
    EXPECT_EQ(elements[2]->transform().localScale().x, 0) << "pops in at 0.6 s";
    world.Step(0.7);
    for (auto* element : elements)
        EXPECT_FLOAT_EQ(element->transform().localScale().x, 1);
    Data::Reset();
}

TEST(EndgameWidgetsTest, TheTeamResultPageHandsOverToTheEndScreenOnContinue) {
    EndScreenWorld w(TeamBattle(), GameModeType::Team);
    w.ReplyResult();
    w.ReplyProfile();
    // Switched off first, so that finding it active later shows that the page's continue button
    // opened it. Open is not called in this test; the page has to pass on the player and the gain
    // itself.
    w.panel->gameObject().SetActive(false);
    auto& page = w.lobby.world.Create("TeamPage").AddComponent<TeamGameEnd::TeamGameEndPanel>();
    page.EndgamePanel = w.panel;
    page._continueButton =
        &w.lobby.world.Create("Continue", &page.gameObject()).AddComponent<engine::Button>();
    page._trophyButton =
        &w.lobby.world.Create("Trophy", &page.gameObject()).AddComponent<engine::Button>();
    auto& result = page.gameObject().AddComponent<TeamGameEnd::TeamGameResultGUI>();
    result._resultText =
        &w.lobby.world.Create("Text", &page.gameObject()).AddComponent<engine::TextLabel>();
    page.TeamGameResultGUI = &result;
    UserGainCommand gain;
    gain.ur = 1;
    gain.bf = 40;
    gain.af = 48;
    page.Init(true, *w.player, gain);
    EXPECT_EQ(result._resultText->text(), "WINNER");
    EXPECT_TRUE(w.lobby.RequestsTo("/v1/battle/result").empty()) << "the page posts nothing";
    ASSERT_TRUE(page._continueButton->Click());
    EXPECT_FALSE(page.gameObject().activeSelf());
    EXPECT_TRUE(w.panel->gameObject().activeSelf());
    // As after Open, the post needs a few frames to go out.
    w.lobby.world.Frames(3);
    EXPECT_EQ(w.lobby.RequestsTo("/v1/battle/result").size(), 1u) << "the end screen opened";
    EXPECT_EQ(w.panel->EndgameResultGUI->ResultText->text(), "VICTORY!");
}

TEST(EndgameWidgetsTest, TheTeamResultPageNamesTheWinnerOnlyInTeamBattles) {
    engine::testing::TestWorld world;
    auto& gui = world.Create("Result").AddComponent<TeamGameEnd::TeamGameResultGUI>();
    gui._resultText = &world.Create("Text").AddComponent<engine::TextLabel>();
    gui._fameCountText = &world.Create("Fame").AddComponent<engine::TextLabel>();
    // A text the widget would not write itself, so that "left alone" can be told from "written
    // with the same words".
    gui._resultText->SetText("unchanged");
    UserGainCommand gain;
    gain.ur = 1;
    gain.bf = 30;
    gain.af = 41;
    GameMode mode;
    mode.GameModeType = GameModeType::Shootout;
    PvpPersistentSceneData::SelectedMode = mode;
    gui.Init(gain, nullptr);
    EXPECT_EQ(gui._resultText->text(), "unchanged");
    // The fame is shown in Shootout too: 41 - 30 gives 11. Just the winner text depends on the
    // mode.
    EXPECT_EQ(gui._fameCountText->text(), "11");
    mode.GameModeType = GameModeType::Team;
    // SelectedMode holds a copy, so changing the local mode has no effect until it is assigned
    // again.
    PvpPersistentSceneData::SelectedMode = mode;
    gui.Init(gain, nullptr);
    EXPECT_EQ(gui._resultText->text(), "WINNER");
    gain.ur = 2;
    gui.Init(gain, nullptr);
    EXPECT_EQ(gui._resultText->text(), "DEFEAT");
    // The selected mode is static; clearing it keeps this test's choice from reaching the next
    // one.
    PvpPersistentSceneData::SelectedMode.reset();
}

}  // namespace
}  // namespace Glimmets::testing
