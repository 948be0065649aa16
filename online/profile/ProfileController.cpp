#include "online/profile/ProfileController.h"

namespace Glimmets::Profile {

void ProfileController::UpdateProfile(const std::string& username, const std::string& picture) {
    if (_username)
        _username->SetText(engine::TextLabel::Escape(username));
    if (_profilePicture)
        _profilePicture->SetSprite(picture);
}

}  // namespace Glimmets::Profile
