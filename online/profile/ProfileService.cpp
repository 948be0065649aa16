/*
 * Stores the shown name and picture and pushes both to the active widget after each change. A
 * widget may register before or after Begin: it gets the values stored at that moment, and later
 * changes refresh it.
 */
#include "online/profile/ProfileService.h"

namespace Glimmets::Profile {

void ProfileService::Begin(const std::string& username) {
    // Has to come before the search for the default picture, which reads the look-up built here.
    _profilePictures.CreateDictionary();
    Username = username;
    auto picture = _profilePictures.ProfilePictureData.find(ProfilePictureName::Default);
    // A list without a default picture leaves the sprite name empty.
    ProfilePicture = picture != _profilePictures.ProfilePictureData.end() ? picture->second.Sprite
                                                                          : std::string();
    UpdateActiveProfile();
}

void ProfileService::SetName(const std::string& name) {
    Username = name;
    UpdateActiveProfile();
}

void ProfileService::SetProfilePicture(const std::string& picture) {
    ProfilePicture = picture;
    UpdateActiveProfile();
}

void ProfileService::SetActiveProfile(ProfileController* widget) {
    ActiveProfile = widget;
    UpdateActiveProfile();
}

void ProfileService::UpdateActiveProfile() {
    if (ActiveProfile)
        ActiveProfile->UpdateProfile(Username, ProfilePicture);
}

void ProfileService::UpdateActiveProfileInfoGUI() {
    if (ActiveProfileInfoGUI)
        ActiveProfileInfoGUI->UpdateData();
}

}  // namespace Glimmets::Profile
