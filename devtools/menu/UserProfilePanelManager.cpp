/*
 * Fetches the user data service, switches the page's buttons and cameras, and copies the hash id.
 * Init has to run before CoppyUID, which does nothing without the service.
 */
#include "devtools/menu/UserProfilePanelManager.h"

#include "devtools/menu/ShowObject.h"
#include "engine/device/Device.h"
#include "engine/routine/FrameWait.h"
#include "foundation/services/ServiceLocator.h"
#include "online/user/UserDataService.h"

namespace Glimmets {

void UserProfilePanelManager::Init() {
    if (auto* locator = serviceLocator())
        _userDataService = locator->Get<UserDataService>();
}

void UserProfilePanelManager::OpenPanel() {
    ShowObject(buttonToOpen, true);
    StartRoutine(ActivateButtonWithDelay());
    ShowObject(buttonToClose, false);
    ShowObject(profileCam, true);
    ShowObject(customizationCam, false);
    MainMenuPanelService::OpenPanel();
}

engine::Routine UserProfilePanelManager::ActivateButtonWithDelay() {
    co_await engine::WaitRealtime(static_cast<float>(buttonDelayInMs) / 1000.0f);
    // The wait above has already used the old delay, so this value applies from the next opening.
    buttonDelayInMs = kLaterDelayMs;
    ShowObject(buttonToOpen2, true);
}

void UserProfilePanelManager::ClosePanel() {
    buttonDelayInMs = 0;
    MainMenuPanelService::ClosePanel();
}

void UserProfilePanelManager::OnMainMenuOpen(bool isTrue) {
    if (isTrue)
        ClosePanel();
}

void UserProfilePanelManager::CoppyUID() {
    // The conditional yields a temporary optional, which the const reference keeps alive to the
    // end of the method. Without a service it is empty and the clipboard stays untouched.
    const auto& info = _userDataService ? _userDataService->userData.userInfoData : std::nullopt;
    if (info && info->user)
        engine::Device::SetClipboard(info->user->hashId);
}

}  // namespace Glimmets
