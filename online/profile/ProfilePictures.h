#pragma once

#include <map>
#include <string>
#include <vector>

namespace Glimmets::Profile {

enum class ProfilePictureName { Default = 0 };

struct ProfilePictureData {
    ProfilePictureName PictureName = ProfilePictureName::Default;
    std::string Sprite;  // sprite name
};

// The available profile pictures by name (an editor asset).
struct ProfilePictures {
    std::vector<Profile::ProfilePictureData> _profilePictureArray;
    std::map<ProfilePictureName, Profile::ProfilePictureData> ProfilePictureData;

    // Rebuilds the look-up from the array; a repeated name keeps its first picture and is
    // logged as an authoring error.
    void CreateDictionary();
};

}  // namespace Glimmets::Profile
