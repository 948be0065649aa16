#pragma once

#include <vector>

#include "devtools/menu/UserProfilePanelManager.h"
#include "engine/ListenerList.h"

namespace engine {
class Scene;
}

namespace Glimmets {

class LoadSceneEvent;

// The older main menu of "Player_Base": shown while that scene is active, hidden for any other
// but the start-up scene, with a page history for the back action and a jump into the battle
// scene. Main thread only; its scene listener is removed at Dispose.
class MainMenuControllerService : public UIPanelService<MainMenuControllerService> {
public:
    engine::Ref<UserProfilePanelManager> _userProfilePanelManager;
    engine::Ref<MainMenuBotPanelManager> _mainMenuBotPanelManager;
    engine::Ref<MainMenuLeftPanelManager> _mainMenuLeftPanelManager;
    engine::Ref<MainMenuRightPanelManager> _mainMenuRightPanelManager;
    engine::Ref<MainMenuTopPanelManager> _mainMenuTopPanelManager;
    engine::Ref<ProfilePicturePanelManager> _profilePicturePanelManager;
    engine::Ref<LoadSceneEvent> _loadSceneEvent;
    engine::Ref<engine::GameObject> baseObj;
    // Oldest first, each page at most once.
    std::vector<engine::Ref<Service>> lastVisitedService;

    void Init() override;
    void Begin() override { SetReady(); }
    void Dispose() override;

    void OnSceneActivated(engine::Scene* previous, engine::Scene* next);
    void DirectMainMenu();
    void FocusOnAnotherScene();
    void DirectProfilePanel();
    // Null clears the history; a page already in it moves to the end.
    void SetLastVisitedPage(Service* service);
    void BackToLastPage();
    void DirectToPvPScene();

private:
    engine::ListenerToken sceneToken_ = 0;
};

}  // namespace Glimmets
