#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets::Profile {

// A widget that shows the player's name and profile picture; the profile service keeps the
// active one up to date.
class ProfileController : public engine::Behaviour {
public:
    engine::Ref<engine::TextLabel> _username;
    engine::Ref<engine::Image> _profilePicture;

    // Shows the name as plain text and the picture by sprite name.
    virtual void UpdateProfile(const std::string& username, const std::string& picture);
};

}  // namespace Glimmets::Profile
