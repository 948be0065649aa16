#pragma once

#include <string>

#include "foundation/services/ServiceLocator.h"

namespace Glimmets {

// The live service of type T through the running locator; null without a locator or service.
template <class T>
T* FindService(const std::string& contextName = "") {
    ServiceLocator* locator = ServiceLocator::Instance();
    return locator ? locator->Get<T>(contextName) : nullptr;
}

}  // namespace Glimmets
