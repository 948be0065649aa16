#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "online/profile/ProfilePictures.h"

namespace Glimmets::Profile {

// Holds the shown user name and profile picture; started after every stored profile. The lobby's
// profile widgets read it.
class ProfileService : public engine::Behaviour {
public:
    ProfilePictures _profilePictures;

    std::string Username;
    // Sprite name of the shown picture.
    std::string ProfilePicture;

    // Takes the profile's user name and the default picture.
    void Begin(const std::string& username);
};

}  // namespace Glimmets::Profile
