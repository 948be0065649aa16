#pragma once

#include <optional>
#include <vector>

#include "online/protocol/GlimmyRecords.h"
#include "online/protocol/UserRecords.h"

namespace Glimmets {

// The session aggregate: the login reply, the profile and the creature catalogue. Parts are
// replaced whole when a newer reply arrives.
struct UserData {
    std::vector<GlimmyData> glimmyData;
    std::optional<ProfileData> profileData;
    std::optional<UserInfoData> userInfoData;
    std::vector<Glimmy> allGlimmets;
};

}  // namespace Glimmets
