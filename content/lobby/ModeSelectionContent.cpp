/*
 * Builds the mode selection screen and the mode description popup. The selection screen gets an
 * empty grid and a card template, so a card is made when the template's builder runs on a root
 * object and not while the screen is built. Sprite names from the game mode catalogue are
 * registered before that. The popup is filled from the content's mode list and is hidden through
 * its continue button.
 */
#include "content/lobby/LobbyBuild.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/services/FindService.h"
#include "lobby/modes/GameModeSelectButton.h"
#include "lobby/modes/GameModeSelectionButton.h"
#include "lobby/modes/ModeDescriptionCanvasController.h"
#include "lobby/modes/ModeSelectionController.h"
#include "lobby/scene/GameModeCanvasController.h"
#include "lobby/scene/PvPBaseSceneControllerService.h"
#include "online/catalogue/GlimmetDataService.h"

namespace Glimmets::Content {
namespace {

// One mode card: its picture is the button's, with the highlight frame, the description and
// the fame-road note over it.
void BuildCard(engine::GameObject& root) {
    // The builder receives the root alone, so it cannot reach the build's widgets. Layout comes
    // from a default-constructed LobbyContent instead, which must outlive ui because LobbyWidgets
    // keeps a reference to it.
    const LobbyContent none;
    const LobbyWidgets ui(none);
    // Matches the cell size of the grid in BuildModeSelection; change both together.
    engine::RectTransform::Of(root).SetSizeDelta({340.0f, 420.0f});
    auto& image = root.AddComponent<engine::Image>();
    auto& button = root.AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    button.SetTransition(engine::SelectableTransition::SpriteSwap);
    auto& card = root.AddComponent<GameModeSelectionButton>();
    card._button = button;
    card._image = image;
    engine::Image& frame = ui.Image(root, "SelectedFrame", "ModeCardFrame");
    frame.SetRaycastTarget(false);
    // Hidden twice, by alpha and by the active flag, so showing the frame takes both a raised
    // alpha and an activation.
    frame.SetAlpha(0.0f);
    frame.gameObject().SetActive(false);
    card._selectedFrame = frame;
    card._descriptionText = ui.Label(root, "Description");
    card._unlocksViaFameRoadText =
        ui.Label(root, "UnlocksViaFameRoad", "Unlocks on the fame road").gameObject();
}

// Without the catalogue service nothing is registered and the screen is still built. Blank names
// among a mode's three sprites are skipped by Sprite.
void RegisterModeSprites() {
    auto* catalogue = FindService<PvP::Data::GlimmetDataService>();
    if (!catalogue)
        return;
    for (const GameModeData& mode : catalogue->GameModeData)
        for (const std::string* sprite : {&mode.Icon, &mode.Sprite, &mode.DisabledSprite})
            LobbyWidgets::Sprite(*sprite);
}

}  // namespace

void BuildModeSelection(LobbyBuild& build) {
    RegisterModeSprites();
    const LobbyWidgets& ui = build.widgets;
    engine::GameObject& canvas = ui.Canvas(build.scene, "GameModeCanvas", 1);
    auto& modeCanvas = canvas.AddComponent<GameModeCanvasController>();
    build.service.GameModeCanvasController = modeCanvas;

    ModeSelectionController& modes = build.modeSelection;
    engine::GameObject& cards = ui.Ui(canvas, "ModeCards");
    auto& grid = cards.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize({340.0f, 420.0f});
    grid.SetSpacing({20.0f, 20.0f});
    grid.SetConstraint(engine::GridConstraint::FixedColumnCount);
    // Four columns take 4 x 340 + 3 x 20 = 1420 of the 1920 reference width; a fifth card starts
    // the second row.
    grid.SetConstraintCount(4);
    modes._gameModeButtonParent = cards.transform();
    modes._gameModeButtonTemplate = {"GameModeSelectionButton", BuildCard};
    modes._backButton = ui.Button(canvas, "ModesBackButton", "BACK");
    modes._homeButton = ui.Button(canvas, "ModesHomeButton", "HOME");
    modes._selectRandomButton = ui.Button(canvas, "RandomModeButton", "RANDOM");
    modes._selectButton = ui.ButtonOf<GameModeSelectButton>(canvas, "ApplyModeButton", "SELECT");
    modeCanvas._miniDescriptionControllers = ui.Hints(canvas, build.content.hints.gameMode);
}

void BuildModeDescription(LobbyBuild& build) {
    const LobbyWidgets& ui = build.widgets;
    // This canvas starts active and the panel inside it is the part that is hidden, which is why
    // baseObje gets the panel and not the canvas.
    engine::GameObject& canvas = ui.Canvas(build.scene, "ModeDescriptionCanvas", 6, true);
    auto& popup = canvas.AddComponent<ModeDescriptionCanvasController>();
    for (const ModeInfoContent& info : build.content.modeInfos)
        popup.GameModeInfos.push_back({info.GameModeType, info.GameModeIdentifier,
                                       info.GameModeName, info.GameModeDescription,
                                       LobbyWidgets::Sprite(info.ModeSprite)});
    engine::GameObject& panel = ui.Image(canvas, "ModeDescriptionPanel", "LobbyPanel").gameObject();
    popup.modeImage = ui.Image(panel, "ModeImage");
    popup.modeName = ui.Label(panel, "ModeName");
    popup.modeDescription = ui.Label(panel, "ModeDescription");
    engine::Button& next = ui.Button(panel, "ContinueButton", "CONTINUE");
    // The lambda holds popup by reference, so the button must not outlive it; both belong to the
    // same canvas.
    next.onClick.AddListener([&popup] { popup.Hide(); }, &popup);
    popup.continueButton = next.gameObject();
    panel.SetActive(false);
    popup.baseObje = panel;
}

}  // namespace Glimmets::Content
