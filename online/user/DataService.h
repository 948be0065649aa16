#pragma once

#include "foundation/services/Service.h"
#include "online/user/UserData.h"

namespace Glimmets {

// Base of a service that carries the session's user data.
template <class T>
class DataService : public ServiceT<T> {
public:
    UserData userData;
};

}  // namespace Glimmets
