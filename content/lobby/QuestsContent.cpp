/*
 * Builds the quests screen and the templates for its cards, and adds the trophy display to two
 * buttons. BuildQuests reads the progression values, lays out three card rows and gives the quest
 * controller their parents together with a filled and an empty card template. No card is created
 * here; a template's builder fills in a root object when it is run. The builders capture what they
 * need by value, since the values read in BuildQuests end with that function.
 */
#include "content/lobby/LobbyBuild.h"
#include "content/lobby/ProgressionContent.h"
#include "content/lobby/ProgressionWidgets.h"
#include "engine/Prefab.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "foundation/services/FindService.h"
#include "lobby/quests/QuestCard.h"
#include "lobby/quests/QuestController.h"
#include "lobby/scene/MainMenuCanvasController.h"
#include "lobby/scene/PvPBaseSceneControllerService.h"
#include "lobby/trophy_road/TrophyButton.h"
#include "online/catalogue/GlimmetDataService.h"
#include "online/quest/QuestService.h"

namespace Glimmets::Content {
namespace {

// Shared by the grid cells and the card backgrounds, so a background fills its cell.
const engine::Vector2 kCardSize{320.0f, 240.0f};

engine::Image& PlacedImage(engine::GameObject& parent, const std::string& name,
                           const engine::Vector4& rect, const std::string& sprite) {
    // Uses PlacedUi because the card builders have no LobbyWidgets to look a rectangle up with.
    // Pointer hits are switched off so that card pictures do not block what lies behind them.
    auto& image = PlacedUi(parent, name, rect).AddComponent<engine::Image>();
    image.SetSprite(LobbyWidgets::Sprite(sprite));
    image.SetRaycastTarget(false);
    return image;
}

engine::TextLabel& PlacedLabel(engine::GameObject& parent, const std::string& name,
                               const engine::Vector4& rect) {
    auto& label = PlacedUi(parent, name, rect).AddComponent<engine::TextLabel>();
    label.SetRaycastTarget(false);
    return label;
}

engine::Prefab EmptyCardTemplate(const QuestCardContent& look) {
    const std::string sprite = LobbyWidgets::Sprite(look.placeholder);
    return {"EmptyQuestCard", [sprite](engine::GameObject& root) {
                PlacedImage(root, "Background", {0, 0, kCardSize.x, kCardSize.y}, sprite);
            }};
}

// A row of cards laid out left to right.
engine::Transform& CardList(const LobbyWidgets& ui, engine::GameObject& canvas,
                            const std::string& name, const std::string& title) {
    engine::GameObject& list = ui.Ui(canvas, name);
    auto& grid = list.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize(kCardSize);
    grid.SetSpacing({20.0f, 20.0f});
    // One fixed row, so added cards extend it sideways: three cards take 3 x 320 + 2 x 20 = 1000.
    grid.SetConstraint(engine::GridConstraint::FixedRowCount);
    grid.SetConstraintCount(1);
    // The title is a child of the canvas and not of the list; inside the list the grid would lay
    // it out as a card.
    ui.Label(canvas, name + "Title", title);
    return list.transform();
}

// The pictures a card may show: each quest kind's own and each creature's profile picture.
void RegisterQuestPictures() {
    // A missing service is skipped, so the template can still be made, just without those pictures
    // registered.
    if (const QuestService* quests = FindService<QuestService>())
        for (const auto& [type, data] : quests->QuestData)
            LobbyWidgets::Sprite(data->Sprite);
    if (const auto* glimmets = FindService<PvP::Data::GlimmetDataService>())
        for (const GlimmetTemplate& glimmet : glimmets->AllGlimmets.GetBaseSceneGlimmets())
            LobbyWidgets::Sprite(glimmet.PersistentData.UIData.ProfileSprite);
}

}  // namespace

engine::Prefab QuestCardTemplate(const QuestCardContent& look) {
    RegisterQuestPictures();
    // The card receives these three as plain names and no image is made from them here, so they
    // are registered up front. The background and fill names are registered by PlacedImage when a
    // card is built.
    for (const std::string* sprite :
         {&look.completedFill, &look.completedBackground, &look.completedQuest})
        LobbyWidgets::Sprite(*sprite);
    return {
        "QuestCard", [look](engine::GameObject& root) {
            auto& card = root.AddComponent<Quest::QuestCard>();
            card._backgroundImage =
                PlacedImage(root, "Background", {0, 0, kCardSize.x, kCardSize.y}, look.background);
            card._questImage = PlacedImage(root, "QuestImage", {-100, 40, 96, 96}, "");
            card.MedalImage = PlacedImage(root, "Medal", {90, 80, 48, 48}, "Medal").gameObject();
            card._rewardText = PlacedLabel(root, "Reward", {130, 80, 60, 40});
            card._descriptionText = PlacedLabel(root, "Description", {40, 20, 220, 80});
            auto& bar = PlacedImage(root, "ProgressBar", {0, -70, 280, 30}, "LobbyBar");
            card._progressionSlider = bar.gameObject().AddComponent<engine::Slider>();
            card._progressionSlider->SetInteractable(false);
            // Positions are relative to the parent: the fill sits at (0, 0) in the bar and covers
            // its 280 x 30, while the progress text, a child of the card, repeats the bar's y of
            // -70.
            card._fillImage = PlacedImage(bar.gameObject(), "Fill", {0, 0, 280, 30}, look.fill);
            card._progressionText = PlacedLabel(root, "Progress", {0, -70, 200, 30});
            card._increaseText = PlacedLabel(root, "Increase", {120, -40, 80, 30});
            card._increaseText->gameObject().SetActive(false);
            card._completedFillSprite = look.completedFill;
            card._completedBackgroundSprite = look.completedBackground;
            card._completedQuestSprite = look.completedQuest;
        }};
}

void BuildQuests(LobbyBuild& build) {
    const ProgressionContent values = ReadProgressionContent();
    const LobbyWidgets& ui = build.widgets;
    engine::GameObject& canvas = ui.Canvas(build.scene, "QuestsCanvas", 1);
    Quest::QuestController& quests = build.quests;
    quests._questsCanvas = canvas;
    ui.Label(canvas, "QuestsTitle", "QUESTS");
    quests._backButton = ui.Button(canvas, "QuestsBackButton", "BACK");
    quests._homeButton = ui.Button(canvas, "QuestsHomeButton", "HOME");
    quests._dailyQuestParent = CardList(ui, canvas, "DailyQuests", "DAILY");
    quests._weeklyQuestParent = CardList(ui, canvas, "WeeklyQuests", "WEEKLY");
    quests._seasonQuestParent = CardList(ui, canvas, "SeasonQuests", "SEASON");
    quests._remainingDailyQuestTime = ui.Label(canvas, "DailyQuestsTime");
    quests._questCardTemplate = QuestCardTemplate(values.questCard);
    quests._emptyQuestCardTemplate = EmptyCardTemplate(values.questCard);
    // The button is made without a caption, since BuildTrophyButton adds its own texts.
    quests._trophyRoadButton = BuildTrophyButton(ui, ui.Button(canvas, "QuestsTrophyButton"));
}

// Must run after BuildMainMenu, which sets both the service's menu reference and the menu's
// TrophyRoadButton that are dereferenced here.
void BuildMainMenuTrophyButton(LobbyBuild& build) {
    MainMenuCanvasController& menu = *build.service.MainMenuCanvasController;
    menu.TrophyButton = BuildTrophyButton(build.widgets, *menu.TrophyRoadButton);
}

}  // namespace Glimmets::Content
