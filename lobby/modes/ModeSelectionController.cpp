/*
 * Runs the mode selection from building the cards to applying a mode. Init must find the services
 * before it builds the cards, and build the cards before it can pick a starting one. Two cards are
 * tracked: _currentSelectedModeButton is the highlighted one, moved by taps and random picks, and
 * SelectedButton is the applied one, set in Init and OnSelectButtonClick. Leaving without applying
 * keeps SelectedButton, so the modes button goes on showing the former mode.
 */
#include "lobby/modes/ModeSelectionController.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/services/FindService.h"
#include "lobby/modes/GameModeSelectButton.h"
#include "lobby/modes/GameModeSelectionButton.h"
#include "lobby/modes/ModesButton.h"
#include "lobby/roster/GlimmetSelection.h"
#include "lobby/scene/BackgroundController.h"
#include "lobby/scene/GameModeCanvasController.h"
#include "lobby/scene/MainMenuCanvasController.h"
#include "lobby/scene/PvPBaseSceneControllerService.h"
#include "online/catalogue/GlimmetDataService.h"
#include "online/data/PvpPersistentSceneData.h"
#include "online/user/UserDataService.h"

namespace Glimmets {

void ModeSelectionController::Init() {
    if (_selectButton)
        _selectToken =
            _selectButton->OnSelectButtonClick.Add([this] { OnSelectButtonClick(); }, this);
    if (_modesButton)
        _modesToken = _modesButton->OnModesButtonClick.Add([this] { OnModesButtonClick(); }, this);
    if (_selectRandomButton)
        _selectRandomButton->onClick.AddListener([this] { SelectRandom(); }, this);
    for (const auto& button : {_backButton, _homeButton})
        if (button)
            button->onClick.AddListener([this] { BackToMainMenu(); }, this);

    _pvpBaseSceneControllerService = FindService<PvPBaseSceneControllerService>();
    _userDataService = FindService<UserDataService>();
    _glimmetDataService = FindService<PvP::Data::GlimmetDataService>();

    CreateModeSelectionButtons();
    SelectedButton = LastPlayedCard();
    // Null also when the data service or the card template is absent, since no card was built
    // then.
    if (!SelectedButton) {
        engine::Log::Error("The game-mode catalogue is empty: no mode to apply");
        return;
    }
    if (_modesButton)
        _modesButton->SetGui(SelectedButton->GameModeData);
    // The starting mode is published without touching AppliedModePending, which
    // OnSelectButtonClick raises for an explicit choice.
    PvpPersistentSceneData::SelectedMode = SelectedButton->GameModeData.GameMode;
}

void ModeSelectionController::CreateModeSelectionButtons() {
    if (!_glimmetDataService)
        return;
    if (!_gameModeButtonTemplate.build) {
        engine::Log::Error("The mode selection has no card template");
        return;
    }
    for (const GameModeData& modeData : _glimmetDataService->GameModeData) {
        const GameModeType type = modeData.GameMode.GameModeType;
        // A mode listed twice in the catalogue gets one card, made from its first entry.
        if (CardOf(type))
            continue;
        engine::GameObject& object =
            engine::Instantiate(_gameModeButtonTemplate, _gameModeButtonParent.Get());
        auto* card = object.GetComponent<GameModeSelectionButton>();
        if (!card) {
            engine::Log::Error("The mode card template has no GameModeSelectionButton");
            return;
        }
        // The callback captures this, so OnDestroy has to clear it on the cards that are still
        // alive.
        card->OnGameModeSelectionRequest = [this](GameModeSelectionButton& c) {
            OnGameModeSelectionRequest(c);
        };
        card->Init(modeData);
        _gameModeSelectionButtons.emplace_back(type, card);
    }
}

std::vector<engine::Ref<GameModeSelectionButton>> ModeSelectionController::Cards() const {
    std::vector<engine::Ref<GameModeSelectionButton>> cards;
    for (const auto& entry : _gameModeSelectionButtons)
        cards.push_back(entry.second);
    return cards;
}

GameModeSelectionButton* ModeSelectionController::CardOf(GameModeType type) const {
    for (const auto& [cardType, card] : _gameModeSelectionButtons)
        if (cardType == type)
            return card.Get();
    return nullptr;
}

// Gives 0 without a service, profile or user. LastPlayedCard then looks up 0 like any other mode
// id before it falls back.
int ModeSelectionController::LastPlayedMode() const {
    if (!_userDataService)
        return 0;
    const auto& profile = _userDataService->userData.profileData;
    return profile && profile->user ? profile->user->lastPlayedGameMode : 0;
}

// The last-played mode's card is returned even when it is locked, as that lookup does not test
// IsSelectable. If no card matches and the first is locked but the second is owned, the loop
// returns the second; if none is owned, it returns the first.
GameModeSelectionButton* ModeSelectionController::LastPlayedCard() const {
    if (auto* card = CardOf(static_cast<GameModeType>(LastPlayedMode())))
        return card;
    GameModeSelectionButton* first = nullptr;
    for (const auto& entry : _gameModeSelectionButtons) {
        if (!entry.second)
            continue;
        if (entry.second->IsSelectable())
            return entry.second.Get();
        if (!first)
            first = entry.second.Get();
    }
    return first;
}

void ModeSelectionController::OnModesButtonClick() {
    InitializeModeSelection();
}

// The enter event is sent here and not in OpenModeSelection, so a direct call to the latter opens
// the screen without reporting it.
void ModeSelectionController::InitializeModeSelection() {
    OpenModeSelection();
    if (auto* service = _pvpBaseSceneControllerService.Get())
        service->Analytics->OnEnterModeSelection();
}

void ModeSelectionController::OpenModeSelection() {
    auto* service = _pvpBaseSceneControllerService.Get();
    if (!service)
        return;
    service->MainMenuCanvasController->Disable();
    service->GameModeCanvasController->Enable();
    service->GlimmetSelection->DisableSelectedGlimmet();
    service->BackgroundController->SetBackground(BackgroundType::PatternedBackground);
    // Each opening starts from the profile's last-played card, which replaces a highlight left
    // unapplied on an earlier visit.
    if (auto* card = LastPlayedCard())
        SelectButton(*card);
}

void ModeSelectionController::SelectButton(GameModeSelectionButton& card) {
    // Deselect comes before Select so that choosing the same card again leaves its frame visible:
    // Select kills the fade-out that Deselect has just started.
    if (_currentSelectedModeButton)
        _currentSelectedModeButton->Deselect();
    _currentSelectedModeButton = card;
    card.Select();
}

void ModeSelectionController::OnGameModeSelectionRequest(GameModeSelectionButton& card) {
    // A repeated tap ends here, so it neither restarts the fade nor sends a change event.
    if (_currentSelectedModeButton == &card)
        return;
    SelectButton(card);
    if (auto* service = _pvpBaseSceneControllerService.Get())
        service->Analytics->OnModeSelectionChange(card);
}

void ModeSelectionController::OnSelectButtonClick() {
    GameModeSelectionButton* card = _currentSelectedModeButton.Get();
    if (!card)
        return;
    SelectedButton = card;
    const GameMode& mode = card->GameModeData.GameMode;
    // Writing the mode into the local profile lets LastPlayedCard find it when the selection is
    // opened again. Without a loaded user this is skipped and the persistent data below still
    // receives the mode.
    if (_userDataService && _userDataService->userData.profileData &&
        _userDataService->userData.profileData->user)
        _userDataService->userData.profileData->user->lastPlayedGameMode =
            static_cast<int>(mode.GameModeType);
    PvpPersistentSceneData::SelectedMode = mode;
    PvpPersistentSceneData::AppliedModePending = true;
    if (auto* service = _pvpBaseSceneControllerService.Get())
        service->Analytics->OnModeSelectionApply(*card);
    // Comes last because it repaints the modes button from SelectedButton, which must already be
    // the new card, and because the exit event should follow the apply event.
    BackToMainMenu();
}

void ModeSelectionController::SelectRandom() {
    std::vector<GameModeSelectionButton*> playable;
    for (const auto& entry : _gameModeSelectionButtons)
        if (entry.second && entry.second->IsSelectable())
            playable.push_back(entry.second.Get());
    // With no playable card the highlight stays as it was, and no index is drawn for an empty
    // list.
    if (playable.empty())
        return;
    // With 3 playable cards the call is Range(0, 3), and the index has to lie between 0 and 2.
    int index = engine::Random::Range(0, static_cast<int>(playable.size()));
    // Takes the same path as a tap, so drawing the card that is already highlighted changes
    // nothing.
    OnGameModeSelectionRequest(*playable[static_cast<std::size_t>(index)]);
}

// Reverses the screen changes of OpenModeSelection. Both the back buttons and a finished apply end
// here.
void ModeSelectionController::BackToMainMenu() {
    auto* service = _pvpBaseSceneControllerService.Get();
    if (!service)
        return;
    service->MainMenuCanvasController->Enable();
    service->GameModeCanvasController->Disable();
    service->GlimmetSelection->EnableSelectedGlimmet();
    service->BackgroundController->SetBackground(BackgroundType::RoomBackground);
    if (_modesButton && SelectedButton)
        _modesButton->SetGui(SelectedButton->GameModeData);
    service->Analytics->OnExitModeSelection();
}

// Refreshes the lock state alone: the highlight and SelectedButton stay where they are, even if
// their card's ownership changed.
void ModeSelectionController::OnProfileDataReloaded() {
    for (const auto& entry : _gameModeSelectionButtons)
        if (entry.second)
            entry.second->CheckOwnership();
}

// The cards and buttons may outlive this controller, and their handlers capture this, so they are
// detached here.
void ModeSelectionController::OnDestroy() {
    for (const auto& entry : _gameModeSelectionButtons)
        if (entry.second)
            entry.second->OnGameModeSelectionRequest = nullptr;
    if (_selectButton)
        _selectButton->OnSelectButtonClick.Remove(_selectToken);
    if (_modesButton)
        _modesButton->OnModesButtonClick.Remove(_modesToken);
    for (const auto& button : {_selectRandomButton, _backButton, _homeButton})
        if (button)
            button->onClick.RemoveAllListeners();
}

}  // namespace Glimmets
