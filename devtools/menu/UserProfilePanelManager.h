#pragma once

#include "devtools/menu/MainMenuPanelManagers.h"
#include "engine/Ref.h"
#include "engine/routine/Routine.h"

namespace Glimmets {

class UserDataService;

// The older main menu's profile page: opening it switches to the profile camera and shows the
// second profile button after a delay (the editor's at first, 1000 ms on later openings, none
// on the first opening after a close). Main thread only; the delay routine dies with it.
class UserProfilePanelManager : public MainMenuPanelService<UserProfilePanelManager> {
public:
    static constexpr int kLaterDelayMs = 1000;

    engine::Ref<UserDataService> _userDataService;
    engine::Ref<engine::GameObject> profileCam;
    engine::Ref<engine::GameObject> customizationCam;
    engine::Ref<engine::GameObject> buttonToOpen;
    engine::Ref<engine::GameObject> buttonToOpen2;
    engine::Ref<engine::GameObject> buttonToClose;
    int buttonDelayInMs = 0;

    void Init() override;
    void OpenPanel() override;
    void ClosePanel() override;
    void OnMainMenuOpen(bool isTrue);
    // Puts the signed-in user's hash id on the clipboard.
    void CoppyUID();

private:
    engine::Routine ActivateButtonWithDelay();
};

}  // namespace Glimmets
