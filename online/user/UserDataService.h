#pragma once

#include "foundation/services/Service.h"
#include "online/user/UserData.h"

namespace Glimmets {

// Owns the session's UserData.
class UserDataService : public ServiceT<UserDataService> {
public:
    UserData userData;
};

}  // namespace Glimmets
