#pragma once

#include "online/user/UserDataService.h"

namespace Glimmets::PvPBase::TrophyRoad {

// The player's highest fame so far, 0 before the profile has come.
inline int MaximumFame(const UserDataService* userData) {
    if (!userData || !userData->userData.profileData ||
        !userData->userData.profileData->userBalance)
        return 0;
    return userData->userData.profileData->userBalance->MaximumFame;
}

}  // namespace Glimmets::PvPBase::TrophyRoad
