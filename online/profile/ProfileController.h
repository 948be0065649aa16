#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets::Profile {

// A widget that shows the player's name and profile picture; the one enabled last is the
// profile service's active widget, kept up to date.
class ProfileController : public engine::Behaviour {
public:
    engine::Ref<engine::TextLabel> _username;
    engine::Ref<engine::Image> _profilePicture;

    // Becomes the active widget and shows the stored name and picture.
    void OnEnable() override { SetAsActive(); }
    void SetAsActive();
    // Shows the name as plain text and the picture by sprite name.
    virtual void UpdateProfile(const std::string& username, const std::string& picture);
};

}  // namespace Glimmets::Profile
