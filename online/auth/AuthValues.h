#pragma once

#include <optional>
#include <string>

#include "online/protocol/Json.h"

namespace Glimmets {

// The stored credentials; an absent value is written as null.
struct AuthValues {
    std::optional<std::string> userName;
    std::optional<std::string> email;
    std::optional<std::string> password;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("userName", &AuthValues::userName),
                               Json::F("email", &AuthValues::email),
                               Json::F("password", &AuthValues::password));
    }
};

}  // namespace Glimmets
