/*
 * Builds the quest cards, opens and closes the quests screen and counts down to the end of the
 * daily quests. Init finds the services and binds the buttons; Update makes the cards once the
 * quest service is up to date and refreshes the countdown. When the end time has passed,
 * ShowRemainingTime asks for a reload, and a later Update rebuilds the cards from it. _version
 * holds the load the cards were made from, so EnableQuests can tell whether they are out of date.
 */
#include "lobby/quests/QuestController.h"

#include <chrono>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/services/FindService.h"
#include "lobby/quests/QuestCard.h"
#include "lobby/roster/GlimmetSelection.h"
#include "lobby/scene/BackgroundController.h"
#include "lobby/scene/BindClick.h"
#include "lobby/scene/CameraController.h"
#include "lobby/scene/MainMenuCanvasController.h"
#include "lobby/scene/PvPBaseSceneControllerService.h"
#include "lobby/trophy_road/TrophyButton.h"
#include "lobby/trophy_road/TrophyRoadController.h"
#include "online/quest/QuestService.h"

namespace Glimmets::Quest {
namespace {

constexpr int kPlaceholderCards = 4;
constexpr const char* kMissing = "the reference is not set";

void DestroyAll(std::vector<engine::Ref<engine::GameObject>>& cards) {
    for (const auto& card : cards)
        if (card)
            engine::Destroy(card.Get());
    cards.clear();
}

}  // namespace

void QuestController::Init() {
    _questService = FindService<QuestService>();
    _baseSceneControllerService = FindService<PvPBaseSceneControllerService>();
    // EnableQuests and CloseScreen use this service without testing it, so the buttons leading to
    // them stay unbound when it is missing.
    if (!_baseSceneControllerService)
        return;
    _questsButton = _baseSceneControllerService->MainMenuCanvasController->QuestsButton;
    BindClick(_questsButton, *this, [this] { EnableQuests(); });
    BindClick(_backButton, *this, [this] { GoToMainMenu(); });
    BindClick(_homeButton, *this, [this] { GoToMainMenu(); });
    if (_trophyRoadButton)
        BindClick(_trophyRoadButton->Button, *this, [this] { GoToTrophyRoad(); });
}

void QuestController::Update() {
    if (!_questService)
        return;
    // This first build runs once. Recording the version afterwards keeps EnableQuests from making
    // the same cards again when the screen opens.
    if (!_cardsMade && _questService->UpToDate) {
        _cardsMade = true;
        CreateCards();
        _version = _questService->Version;
    }
    // Finishes the reload asked for by ShowRemainingTime. It stands before the countdown below, so
    // the same Update already counts to the new end time.
    if (_awaitingReload && _questService->UpToDate) {
        _awaitingReload = false;
        RecreateCards();
        _version = _questService->Version;
    }
    if (_isTimeSet)
        ShowRemainingTime();
}

void QuestController::ShowRemainingTime() {
    const auto now = engine::CurrentClock().UtcNow();
    // The cast drops part seconds, so 90.7 seconds left shows as 90. Once the end has passed, the
    // label keeps its last text until a later end is loaded.
    if (now <= _endTime) {
        if (_remainingDailyQuestTime)
            _remainingDailyQuestTime->SetText(FormatRemainingTime(
                std::chrono::duration_cast<std::chrono::seconds>(_endTime - now)));
        return;
    }
    // One reload per ended period; a reload that brings the same end again is shown and kept.
    if (_awaitingReload || _reloadedForEnd == _endTime)
        return;
    // Both fields are set before the load. _awaitingReload stops a new request on every Update
    // while one is pending, and _reloadedForEnd stops further ones if the same end comes back. It
    // starts empty, so it can't match before the first request.
    _reloadedForEnd = _endTime;
    _awaitingReload = true;
    _questService->LoadQuestData();
}

void QuestController::CreateCards() {
    if (!_questService)
        return;
    const QuestService& quests = *_questService;
    if (!quests.DailyQuests.empty()) {
        // The first daily quest's end time stands for the whole list. When it can't be read,
        // _endTime and _isTimeSet keep what they held, and the cards are still made.
        if (auto end = ParseUtcTime(quests.DailyQuests.front().EndAt)) {
            _endTime = *end;
            _isTimeSet = true;
        } else {
            engine::Log::Error("Daily quest end time is not a date: " +
                               quests.DailyQuests.front().EndAt);
        }
        CreateList(quests.DailyQuests, _dailyQuestParent, _dailyCards, false);
    }
    CreateList(quests.WeeklyQuests, _weeklyQuestParent, _weeklyCards, true);
    CreateList(quests.SeasonQuests, _seasonQuestParent, _seasonalCards, true);
}

void QuestController::CreateList(const std::vector<Glimmets::Quest::Quest>& quests,
                                 const engine::Ref<engine::Transform>& parent,
                                 std::vector<engine::Ref<engine::GameObject>>& cards,
                                 bool placeholders) {
    // Placeholders go into the same list as real cards, so the next rebuild destroys them too.
    // With an empty list, weekly and season each get four, daily none.
    if (quests.empty()) {
        if (placeholders)
            for (int i = 0; i < kPlaceholderCards; ++i)
                cards.emplace_back(engine::Instantiate(_emptyQuestCardTemplate, parent.Get()));
        return;
    }
    for (const Glimmets::Quest::Quest& quest : quests) {
        engine::GameObject& card = engine::Instantiate(_questCardTemplate, parent.Get());
        // An instance without a QuestCard is left unfilled but still recorded, so that it is
        // destroyed with the others.
        if (auto* widget = card.GetComponent<QuestCard>())
            widget->Init(quest, false);
        cards.emplace_back(card);
    }
}

// The old cards must go first, because CreateCards only appends to the three lists and would leave
// both sets on screen.
void QuestController::RecreateCards() {
    DestroyAll(_dailyCards);
    DestroyAll(_weeklyCards);
    DestroyAll(_seasonalCards);
    CreateCards();
}

void QuestController::EnableQuests() {
    // The service may have loaded again since the cards were made; they are rebuilt before the
    // canvas is switched on, so the old ones don't show.
    if (_questService && _version != _questService->Version) {
        RecreateCards();
        _version = _questService->Version;
    }
    auto& service = *_baseSceneControllerService;
    if (_questsCanvas)
        _questsCanvas->SetActive(true);
    service.CameraController->SetCamera(CameraType::MainMenu);
    service.MainMenuCanvasController->Disable();
    service.GlimmetSelection->DisableSelectedGlimmet();
    if (_trophyRoadButton)
        _trophyRoadButton->Init();
    service.Analytics->OnQuestEnter();
    service.BackgroundController->SetBackground(BackgroundType::PatternedBackground);
}

// Undoes EnableQuests for both ways out: the menu, the selected glimmet and the room background
// come back and the canvas goes off.
void QuestController::CloseScreen() {
    auto& service = *_baseSceneControllerService;
    service.MainMenuCanvasController->Enable();
    service.CameraController->SetCamera(CameraType::MainMenu);
    service.GlimmetSelection->EnableSelectedGlimmet();
    if (_questsCanvas)
        _questsCanvas->SetActive(false);
    service.Analytics->OnQuestExit();
    service.BackgroundController->SetBackground(BackgroundType::RoomBackground);
}

void QuestController::GoToMainMenu() {
    CloseScreen();
}

// Closing first puts the main menu's state back before the trophy road opens from it.
void QuestController::GoToTrophyRoad() {
    CloseScreen();
    if (auto& road = _baseSceneControllerService->TrophyRoadController)
        road->EnableTrophyRoad(true);
}

// Init is where the click handlers are bound, so after this the buttons do nothing for this screen
// until Init runs again.
void QuestController::OnDisable() {
    UnbindButtons();
}

void QuestController::UnbindButtons() {
    const std::pair<const engine::Ref<engine::Button>*, const char*> buttons[] = {
        {&_questsButton, "Quests button is null: "},
        {&_homeButton, "Home button is null: "},
        {&_backButton, "Back button is null: "},
    };
    // An unset button is logged and the loop goes on, so the remaining ones are still unbound.
    for (const auto& [button, missing] : buttons) {
        if (*button)
            (*button)->onClick.RemoveAllListeners();
        else
            engine::Log::Error(std::string(missing) + kMissing);
    }
    // Kept out of the table because two references have to be tested here, the trophy button and
    // the Button inside it.
    if (!_trophyRoadButton)
        engine::Log::Error(std::string("Trophy Road button is null: ") + kMissing);
    else if (!_trophyRoadButton->Button)
        engine::Log::Error(std::string("Button inside trophy road is null: ") + kMissing);
    else
        _trophyRoadButton->Button->onClick.RemoveAllListeners();
}

}  // namespace Glimmets::Quest
