/*
 * Switches the older menu between three layouts: main menu, profile page and hidden. Scene changes
 * choose the first or the last through OnSceneActivated, and each layout sets all panels itself,
 * so it does not depend on the one before. The layouts also keep the page history: main menu and
 * hidden clear it, the profile page adds itself. BackToLastPage reads that history to decide where
 * to return.
 */
#include "devtools/menu/MainMenuControllerService.h"

#include <algorithm>

#include "devtools/menu/ShowObject.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/scenes/SceneTypes.h"
#include "foundation/services/ServiceLocator.h"

namespace Glimmets {
namespace {

// Activating this scene neither shows nor hides the menu.
constexpr const char* kInitializingScene = "InitializingScene";

template <class T>
void Open(const engine::Ref<T>& panel, bool open) {
    // A panel service that was not found is skipped, so the layouts can list their panels without
    // checks.
    if (!panel)
        return;
    if (open)
        panel->OpenPanel();
    else
        panel->ClosePanel();
}

}  // namespace

void MainMenuControllerService::Init() {
    // The listener is added before the locator check, so scene changes still switch baseObj and
    // panel when no panel service could be fetched.
    sceneToken_ = engine::Engine::Current().scenes().activeSceneChanged.Add(
        [this](engine::Scene* previous, engine::Scene* next) { OnSceneActivated(previous, next); },
        this);
    auto* locator = serviceLocator();
    if (!locator)
        return;
    _userProfilePanelManager = locator->Get<UserProfilePanelManager>();
    _mainMenuBotPanelManager = locator->Get<MainMenuBotPanelManager>();
    _mainMenuLeftPanelManager = locator->Get<MainMenuLeftPanelManager>();
    _mainMenuRightPanelManager = locator->Get<MainMenuRightPanelManager>();
    _mainMenuTopPanelManager = locator->Get<MainMenuTopPanelManager>();
    _profilePicturePanelManager = locator->Get<ProfilePicturePanelManager>();
    _loadSceneEvent = locator->Get<LoadSceneEvent>();
}

void MainMenuControllerService::Dispose() {
    // The listener captures this and must not outlive the service.
    engine::Engine::Current().scenes().activeSceneChanged.Remove(sceneToken_);
    sceneToken_ = 0;
}

void MainMenuControllerService::OnSceneActivated(engine::Scene*, engine::Scene* next) {
    if (!next)
        return;
    if (next->name() == SceneName(SceneTypes::Player_Base))
        DirectMainMenu();
    else if (next->name() != kInitializingScene)
        FocusOnAnotherScene();
}

void MainMenuControllerService::DirectMainMenu() {
    ShowObject(baseObj, false);
    ShowObject(panel, true);
    Open(_mainMenuBotPanelManager, true);
    Open(_mainMenuTopPanelManager, true);
    Open(_mainMenuLeftPanelManager, true);
    Open(_mainMenuRightPanelManager, true);
    Open(_userProfilePanelManager, false);
    Open(_profilePicturePanelManager, true);
    // The main menu is the root of the history, so arriving here leaves nothing to go back to.
    SetLastVisitedPage(nullptr);
}

void MainMenuControllerService::FocusOnAnotherScene() {
    ShowObject(panel, false);
    ShowObject(baseObj, false);
    Open(_mainMenuBotPanelManager, false);
    Open(_mainMenuTopPanelManager, false);
    Open(_mainMenuLeftPanelManager, false);
    Open(_mainMenuRightPanelManager, false);
    Open(_userProfilePanelManager, false);
    Open(_profilePicturePanelManager, false);
    SetLastVisitedPage(nullptr);
}

void MainMenuControllerService::DirectProfilePanel() {
    ShowObject(panel, false);
    ShowObject(baseObj, false);
    Open(_mainMenuBotPanelManager, false);
    Open(_mainMenuLeftPanelManager, false);
    Open(_mainMenuRightPanelManager, false);
    Open(_profilePicturePanelManager, false);
    // The top panel stays open along with the profile, unlike in FocusOnAnotherScene.
    Open(_mainMenuTopPanelManager, true);
    Open(_userProfilePanelManager, true);
    SetLastVisitedPage(_userProfilePanelManager.Get());
}

void MainMenuControllerService::SetLastVisitedPage(Service* service) {
    if (!service) {
        lastVisitedService.clear();
        return;
    }
    // Dropping the old entry before adding keeps each page once: visiting A with [A, B] stored
    // gives [B, A].
    std::erase_if(lastVisitedService,
                  [service](const auto& page) { return page.Get() == service; });
    lastVisitedService.emplace_back(service);
}

void MainMenuControllerService::BackToLastPage() {
    // The last entry is the current page, so going back needs at least two.
    if (lastVisitedService.size() > 1) {
        Service* page = lastVisitedService[lastVisitedService.size() - 2].Get();
        // Both the current page and the target are removed, because DirectProfilePanel adds the
        // target again: [A, profile, B] shrinks to [A] and ends as [A, profile].
        lastVisitedService.resize(lastVisitedService.size() - 2);
        auto* profile = _userProfilePanelManager.Get();
        // The profile is the one page that can be reopened, and only while its panel is hidden; in
        // other cases the main menu opens and clears the history.
        if (page && page == profile && profile->panel && !profile->panel->activeSelf()) {
            DirectProfilePanel();
            return;
        }
    }
    DirectMainMenu();
}

void MainMenuControllerService::DirectToPvPScene() {
    // The scene is not loaded here but requested through the event; without the event the call
    // does nothing.
    if (_loadSceneEvent)
        _loadSceneEvent->Fire({SceneTypes::PvPScene, LoadSceneAction::KillAll, nullptr, false});
}

}  // namespace Glimmets
