/*
 * Binds the tap handler on enable and removes it on disable, so repeated enabling does not stack
 * handlers. The panel is initialised on enable because Activate needs the services found by its
 * Init.
 */
#include "lobby/profile/InteractableProfileController.h"

#include "lobby/profile/ProfileInfoGUI.h"

namespace Glimmets::Profile {

void InteractableProfileController::OnEnable() {
    ProfileController::OnEnable();
    if (_button)
        _button->onClick.AddListener([this] { OnButtonClick(); }, this);
    if (_profileInfoGUI)
        _profileInfoGUI->Init();
}

void InteractableProfileController::OnDisable() {
    if (_button)
        _button->onClick.RemoveAllListeners();
}

void InteractableProfileController::OnButtonClick() {
    if (_profileInfoGUI)
        _profileInfoGUI->Activate();
}

}  // namespace Glimmets::Profile
