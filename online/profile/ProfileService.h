#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "online/profile/ProfileController.h"
#include "online/profile/ProfileInfoPanel.h"
#include "online/profile/ProfilePictures.h"

namespace Glimmets::Profile {

// Holds the shown user name and profile picture, the widget that shows them and the open
// profile panel; started after every stored profile. The widget and the panel live in other
// scenes: their handles read as none once those are gone.
class ProfileService : public engine::Behaviour {
public:
    ProfilePictures _profilePictures;

    std::string Username;
    // Sprite name of the shown picture.
    std::string ProfilePicture;
    // The widget that shows them; none until one registers, and again once it is destroyed.
    engine::Ref<ProfileController> ActiveProfile;
    // The open profile panel, or none.
    engine::Ref<ProfileInfoPanel> ActiveProfileInfoGUI;

    // Takes the profile's user name and the default picture, and shows them on the active widget.
    void Begin(const std::string& username);
    void SetName(const std::string& name);
    void SetProfilePicture(const std::string& picture);
    // Makes the widget the active one and shows the stored name and picture on it.
    void SetActiveProfile(ProfileController* widget);
    void SetActiveProfileInfoGUI(ProfileInfoPanel* panel) { ActiveProfileInfoGUI = panel; }
    void UpdateActiveProfile();
    void UpdateActiveProfileInfoGUI();
};

}  // namespace Glimmets::Profile
