/*
 * Registers the widget with the profile service, which answers at once by calling UpdateProfile
 * with the stored name and picture. Without the service the widget keeps what it shows.
 */
#include "online/profile/ProfileController.h"

#include "foundation/services/FindService.h"
#include "online/profile/ProfileService.h"
#include "online/user/UserDataService.h"

namespace Glimmets::Profile {

void ProfileController::SetAsActive() {
    auto* userData = FindService<UserDataService>();
    if (userData && userData->ProfileService)
        userData->ProfileService->SetActiveProfile(this);
}

void ProfileController::UpdateProfile(const std::string& username, const std::string& picture) {
    // Escaped so that markup characters in a name appear as typed.
    if (_username)
        _username->SetText(engine::TextLabel::Escape(username));
    if (_profilePicture)
        _profilePicture->SetSprite(picture);
}

}  // namespace Glimmets::Profile
