#pragma once

#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "online/profile/ProfileController.h"

namespace Glimmets::Profile {

class ProfileInfoGUI;

// The lobby's profile widget: a tap opens the profile panel.
class InteractableProfileController : public ProfileController {
public:
    engine::Ref<engine::Button> _button;
    engine::Ref<ProfileInfoGUI> _profileInfoGUI;

    void OnEnable() override;
    void OnDisable() override;
    void OnButtonClick();
};

}  // namespace Glimmets::Profile
