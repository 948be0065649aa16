/*
 * Turns the authored picture list into a look-up by name, clearing it first so that a second call
 * does not report each picture as a duplicate.
 */
#include "online/profile/ProfilePictures.h"

#include "engine/Log.h"

namespace Glimmets::Profile {

void ProfilePictures::CreateDictionary() {
    ProfilePictureData.clear();
    for (const auto& picture : _profilePictureArray)
        if (!ProfilePictureData.emplace(picture.PictureName, picture).second)
            engine::Log::Error("Profile picture listed twice: " +
                               std::to_string(static_cast<int>(picture.PictureName)));
}

}  // namespace Glimmets::Profile
