#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "online/profile/ProfileController.h"
#include "online/profile/ProfilePictures.h"

namespace Glimmets::Profile {

// Holds the shown user name and profile picture and the widget that shows them; started after
// every stored profile.
class ProfileService : public engine::Behaviour {
public:
    ProfilePictures _profilePictures;

    std::string Username;
    // Sprite name of the shown picture.
    std::string ProfilePicture;
    // The widget that shows them; none until one registers, and again once it is destroyed.
    engine::Ref<ProfileController> ActiveProfile;

    // Takes the profile's user name and the default picture, and shows them on the active widget.
    void Begin(const std::string& username);
    // Makes the widget the active one and shows the stored name and picture on it.
    void SetActiveProfile(ProfileController* widget);
    void UpdateActiveProfile();
};

}  // namespace Glimmets::Profile
