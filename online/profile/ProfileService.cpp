#include "online/profile/ProfileService.h"

namespace Glimmets::Profile {

void ProfileService::Begin(const std::string& username) {
    _profilePictures.CreateDictionary();
    Username = username;
    auto picture = _profilePictures.ProfilePictureData.find(ProfilePictureName::Default);
    ProfilePicture = picture != _profilePictures.ProfilePictureData.end() ? picture->second.Sprite
                                                                          : std::string();
}

}  // namespace Glimmets::Profile
