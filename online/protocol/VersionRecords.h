#pragma once

#include "online/protocol/Json.h"

namespace Glimmets::VersionControl {

// The reply of "/required/version": the lowest build number the backend accepts.
struct Version {
    int MinimumRequiredVersion = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("MinimumRequiredVersion", &Version::MinimumRequiredVersion));
    }
};

}  // namespace Glimmets::VersionControl
