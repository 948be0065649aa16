/*
 * Builds the end-of-battle screen from its data file and returns it hidden. BuildEndgamePanel
 * creates the canvas root and the panel component, then runs one helper per section; each helper
 * creates its widgets, stores pointers to them in a section component and hooks that component
 * into the panel. The panel is also how sections share widgets, so the order of the helpers
 * matters: the quest section uses the buttons panel and the trophy button that earlier helpers
 * stored there. Pieces that appear later start inactive on their own, so activating the root
 * doesn't reveal them.
 */
#include "content/battle/EndgamePanelPrefab.h"

#include <string>

#include "content/battle/EndgamePanelData.h"
#include "content/battle/HudBuilders.h"
#include "content/lobby/LobbyModelTemplates.h"
#include "content/lobby/LobbyWidgets.h"
#include "content/lobby/ProgressionWidgets.h"
#include "engine/AssetCatalogue.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "foundation/services/FindService.h"
#include "lobby/results/EndgameGainedMedalGUI.h"
#include "lobby/results/EndgamePanel.h"
#include "lobby/results/EndgameQuestGUI.h"
#include "lobby/results/EndgameResultGUI.h"
#include "lobby/results/EndgameTrophyGUI.h"
#include "lobby/results/PageSwiper.h"
#include "lobby/results/TeamGameScoreBoardGUI.h"
#include "lobby/rewards/TweenUIFlow.h"
#include "online/catalogue/DataAsset.h"
#include "online/catalogue/GlimmetDataService.h"
#include "online/user/PlaySettings.h"

namespace Glimmets::Content {
namespace {

using engine::GameObject;
using namespace HudBuilders;

constexpr const char* kEndgameData = "EndgamePanel";
// Used both to add the clip and to tell the fame bar which clip to play, so the two names can't
// drift apart.
constexpr const char* kUnlockClip = "TrophyUnlocked";

// The label gets the full size of the button. An empty text is fine for a button that shows
// pictures instead, as the trophy button does.
engine::Button& TextButton(GameObject& parent, const char* name, const HudRectData& rect,
                           const std::string& text) {
    GameObject& object = Place(parent, name, rect);
    object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<engine::Button>();
    Label(object, "Text", Vec(rect.Size)).SetText(text);
    return button;
}

void BuildResult(GameObject& root, const EndgamePanelData& data, BattleEnd::EndgamePanel& panel) {
    auto& result = root.AddComponent<BattleEnd::EndgameResultGUI>();
    result.ResultText = &Label(Place(root, "ResultTextPlace", data.ResultText), "ResultText",
                               Vec(data.ResultText.Size));
    auto& confetti = GameObject::Create("Confetti", &root).AddComponent<engine::ParticleSystem>();
    // Otherwise the confetti would start by itself once the screen is activated, whatever the
    // result of the battle.
    confetti.playOnAwake = false;
    result._confetti = &confetti;
    result._winSound = &Sound(root, "EndgameWin", data.ResultSoundSeconds);
    result._loseSound = &Sound(root, "EndgameLose", data.ResultSoundSeconds);
    panel.EndgameResultGUI = &result;
}

void BuildGainedMedals(GameObject& root, const EndgamePanelData& data,
                       BattleEnd::EndgamePanel& panel) {
    GameObject& place = Place(root, "GainedMedal", data.GainedMedal);
    auto& medals = place.AddComponent<PvP::UI::EndgameGainedMedalGUI>();
    // The visible part is a stretched child, so hiding it leaves the object that carries the
    // component active.
    GameObject& inner = Stretched(place, "GainedMedalPanel");
    Picture(inner, "Medal", {64, 64}).SetSprite(LobbyWidgets::Sprite(data.MedalFlow.icon));
    medals._gainedMedalText = &Label(inner, "GainedMedalText", Vec(data.GainedMedal.Size));
    medals._panel = &inner.transform();
    // Medals leave from the panel itself, so both pointers name the same transform.
    medals._medalExitPoint = &inner.transform();
    panel.GainedMedalGUI = &medals;
}

void BuildFameBar(GameObject& root, const EndgamePanelData& data, BattleEnd::EndgamePanel& panel) {
    GameObject& place = Place(root, "FameBar", data.FameBar);
    auto& bar = place.AddComponent<BattleEnd::EndgameTrophyGUI>();
    place.AddComponent<engine::Image>().SetSprite(LobbyWidgets::Sprite("LobbyBar"));
    bar._fillSlider = &place.AddComponent<engine::Slider>();
    // The slider only displays progress; the player must not be able to drag it.
    bar._fillSlider->SetInteractable(false);
    bar._medalText = &Label(place, "FameText", Vec(data.FameBar.Size));
    auto& player = place.AddComponent<engine::AnimationPlayer>();
    player.AddClip({kUnlockClip, data.UnlockClipSeconds, false, {}});
    bar._animationPlayer = &player;
    bar._unlockedClip = kUnlockClip;

    // Parented to the root, not to the bar, so it has its own place on the screen. BuildQuests
    // later takes it from the panel as the target of the flying medals.
    engine::Button& trophy = TextButton(root, "TrophyButton", data.TrophyButton, "");
    bar._nextTrophyImage = &Picture(trophy.gameObject(), "NextTrophy", {96, 96});
    auto& level = Picture(trophy.gameObject(), "NextTrophyLevel", {48, 48});
    level.SetSprite(LobbyWidgets::Sprite("LevelBadge"));
    // The level text created below is a child of this badge, so it stays hidden with it.
    level.gameObject().SetActive(false);
    bar._nextTrophySecondaryImage = &level;
    bar._nextTrophyText = &Label(level.gameObject(), "NextTrophyLevelText", {48, 48});
    panel._trophyButton = &trophy;
    panel.EndgameTrophyGUI = &bar;
}

// Must run before BuildQuests, which copies the _buttonsPanel pointer set here.
void BuildButtons(GameObject& root, const EndgamePanelData& data, BattleEnd::EndgamePanel& panel) {
    GameObject& buttons = Place(root, "ButtonsPanel", data.ButtonsPanel);
    panel._buttonsPanel = &buttons.transform();
    panel._restartButton =
        &TextButton(buttons, "RematchButton", data.RematchButton, data.RematchText);
    panel._backToBaseButton =
        &TextButton(buttons, "BackToBaseButton", data.BackToBaseButton, data.BackToBaseText);
}

// The swiper sits on the grid's own object, while its two buttons live in a separate strip under
// root that starts hidden.
Omber::Common::PageSwiper::PageSwiper& BuildPageSwiper(GameObject& root,
                                                       const EndgamePanelData& data,
                                                       engine::GridLayoutGroup& grid) {
    auto& swiper = grid.gameObject().AddComponent<Omber::Common::PageSwiper::PageSwiper>();
    GameObject& buttons = Place(root, "QuestPageButtons", data.PageButtons);
    buttons.SetActive(false);
    // Each button is 80 wide, so an inset of 40 puts its outer edge on the edge of the strip. A
    // strip 400 wide gives half = 200 and button centres at -160 and 160.
    const float half = Vec(data.PageButtons.Size).x / 2;
    HudRectData side{{-half + 40, 0}, {80, 70}};
    swiper._previousPageButton = &TextButton(buttons, "PreviousPage", side, "<");
    side.Position = {half - 40, 0};
    swiper._nextPageButton = &TextButton(buttons, "NextPage", side, ">");
    swiper._buttonsParent = &buttons.transform();
    swiper._gridLayout = &grid;
    return swiper;
}

// Needs BuildFameBar and BuildButtons to have run: it reads _trophyButton and _buttonsPanel from
// the panel and dereferences the first.
void BuildQuests(GameObject& root, const EndgamePanelData& data, const LobbyWidgets& widgets,
                 BattleEnd::EndgamePanel& panel) {
    GameObject& questPanel = Stretched(root, "QuestPanel");
    questPanel.SetActive(false);
    // Added to the root because questPanel starts inactive; the component's own object doesn't
    // depend on that panel being shown.
    auto& quests = root.AddComponent<BattleEnd::EndgameQuestGUI>();
    quests._questPanel = &questPanel;
    HudRectData header = data.Quests;
    // Puts the title just above the list. For a list at y = 0 with height 300, the top is 150 and
    // the title's centre 190; being 60 high, it starts at 160, a gap of 10.
    header.Position = {Vec(data.Quests.Position).x,
                       Vec(data.Quests.Position).y + Vec(data.Quests.Size).y / 2 + 40};
    header.Size = {Vec(data.Quests.Size).x, 60};
    GameObject& title = Place(questPanel, "QuestHeader", header);
    Label(title, "Title", Vec(header.Size)).SetText(data.QuestsTitle);
    quests._header = &title.transform();
    GameObject& list = Place(questPanel, "Quests", data.Quests);
    auto& grid = list.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize(Vec(data.QuestCardSize));
    grid.SetSpacing({data.QuestCardSpacing, data.QuestCardSpacing});
    grid.SetConstraint(engine::GridConstraint::FixedRowCount);
    grid.SetConstraintCount(data.QuestCardsPerPage);
    quests._questsParent = &list.transform();
    quests._questCardTemplate = QuestCardTemplate(data.QuestCard);
    quests._pageSwiper = &BuildPageSwiper(questPanel, data, grid);
    quests._buttonsParent = panel._buttonsPanel;
    quests._medalExitPoint = &list.transform();
    quests._medalCountPerParticle = data.MedalCountPerParticle;
    quests._endgamePanel = &panel;
    auto& flow = GameObject::Create("MedalFlow", &root).AddComponent<PvP::UI::TweenUIFlow>();
    flow._particleTemplate = FlowIcon(data.MedalFlow, "MedalFlowIcon");
    // Medals fly from the quest list to the trophy button.
    flow._startPoint = &list.transform();
    flow._endPoint = &panel._trophyButton->transform();
    quests._uiFlow = &flow;
    quests._questMiniDescriptionController =
        widgets.Hint(questPanel, {"EndgameQuestHint", "Quests you finish give medals too."});
    // The hint starts hidden separately from questPanel, so showing the panel doesn't open it.
    quests._questMiniDescriptionController->gameObject().SetActive(false);
    panel.EndgameQuestGUI = &quests;
}

// Rows of one team, top to bottom.
std::vector<BattleEnd::TeamGameScoreBoardGUI::TeamGameScoreBoardItemGUI> Rows(
    GameObject& parent, const EndgamePanelData& data, const char* team, float x) {
    std::vector<BattleEnd::TeamGameScoreBoardGUI::TeamGameScoreBoardItemGUI> rows;
    // Half the board less 40, which leaves 20 on both sides of a column. A board 1000 wide has
    // columns centred at -250 and 250 with rows 460 wide, so the left one spans -480 to -20.
    const float width = Vec(data.ScoreBoard.Size).x / 2 - 40;
    for (int i = 0; i < data.ScoreBoardRows; ++i) {
        const std::string name = std::string(team) + "Row" + std::to_string(i);
        // The first row is always centred at y = 160 and later ones go down by the row height:
        // 160, 80 and 0 with the default three rows of 80.
        GameObject& row =
            Place(parent, name.c_str(),
                  {{x, 160 - data.ScoreBoardRowHeight * i}, {width, data.ScoreBoardRowHeight}});
        BattleEnd::TeamGameScoreBoardGUI::TeamGameScoreBoardItemGUI item;
        item.profileImage = &Picture(row, "Profile", {64, 64});
        item.NameText = &Label(row, "Name", {width / 2, 60});
        item.KillCountText = &Label(row, "Kills", {80, 60});
        item.TotalDamageText = &Label(row, "Damage", {120, 60});
        // Copies only pointers; the widgets themselves belong to the row objects. A row count of
        // zero or less yields an empty list.
        rows.push_back(item);
    }
    return rows;
}

void BuildScoreBoard(GameObject& root, const EndgamePanelData& data,
                     BattleEnd::EndgamePanel& panel) {
    // The holder carries the component and stays active, while only the board panel inside it is
    // hidden.
    GameObject& holder = Stretched(root, "TeamScoreBoard");
    auto& board = holder.AddComponent<BattleEnd::TeamGameScoreBoardGUI>();
    GameObject& boardPanel = Place(holder, "ScoreBoardPanel", data.ScoreBoard);
    boardPanel.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
    boardPanel.SetActive(false);
    board._panel = &boardPanel;
    const float quarter = Vec(data.ScoreBoard.Size).x / 4;
    board.Team1scoreBoardItems = Rows(boardPanel, data, "Team1", -quarter);
    board.Team2scoreBoardItems = Rows(boardPanel, data, "Team2", quarter);
    // A child of the root, not of the board panel, so it has to be hidden and shown separately.
    engine::Button& next =
        TextButton(root, "TeamContinueButton", data.ContinueButton, data.ContinueText);
    next.gameObject().SetActive(false);
    panel._teamGameScoreBoardGUI = &board;
    panel._teamGUIContinueButton = &next;
}

}  // namespace

BattleEnd::EndgamePanel& BuildEndgamePanel(engine::Scene& scene) {
    auto& catalogue = engine::Engine::Current().Module<engine::AssetCatalogue>();
    // The file has to be registered under its key before the read below can find it.
    catalogue.RegisterDataFile(kEndgameData, "data/EndgamePanel.json");
    const auto data = ReadDataAsset<EndgamePanelData>(kEndgameData).value_or(EndgamePanelData{});
    const LobbyContent lobby = ReadLobbyContent();
    // Without the data service the model templates are simply not registered and the rest of the
    // screen is still built.
    if (auto* glimmets = FindService<PvP::Data::GlimmetDataService>())
        RegisterLobbyModelTemplates(glimmets->AllGlimmets, lobby.model);
    const LobbyWidgets widgets(lobby);

    GameObject& root = widgets.Canvas(scene, "EndgameCanvas", data.SortingOrder, true);
    auto& panel = root.AddComponent<BattleEnd::EndgamePanel>();
    // Created in the scene, not under the canvas, since its position is in the world. Deactivating
    // the root therefore doesn't deactivate it.
    GameObject& model = scene.CreateGameObject("EndgameGlimmet");
    if (data.ModelPosition.size() >= 3)
        model.transform().SetPosition(
            {data.ModelPosition[0], data.ModelPosition[1], data.ModelPosition[2]});
    panel._playerParent = &model.transform();
    panel._soundOBJ = &GameObject::Create("BattleSounds", &root);
    BuildResult(root, data, panel);
    BuildGainedMedals(root, data, panel);
    BuildFameBar(root, data, panel);
    BuildButtons(root, data, panel);
    BuildQuests(root, data, widgets, panel);
    BuildScoreBoard(root, data, panel);
    panel._miniDescriptionControllers = widgets.Hints(root, data.Hints);
    panel._postFailedInfo =
        data.PostFailedInfo.empty() ? panel._postFailedInfo : data.PostFailedInfo;
    // Outside a development run the panel keeps its own delay.
    if (PlaySettings::Current().mode)
        panel._autoBackToBaseDelay = data.AutoBackToBaseSeconds;
    // Done last, once every section is in place. The caller has to activate the root to show the
    // screen.
    root.SetActive(false);
    return panel;
}

}  // namespace Glimmets::Content
