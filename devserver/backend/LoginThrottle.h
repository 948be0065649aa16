#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "devserver/backend/TimeText.h"

namespace devserver {

// Slows password guessing: after a few wrong passwords in a row an account refuses every login
// for a while, one that doubles with each further wrong password. Kept in memory, for the
// accounts that exist.
class LoginThrottle {
public:
    // Throws Refused (429) while the account's logins are held back.
    void Check(std::string_view loginName, WallClock::time_point now) const;
    void Failed(const std::string& loginName, WallClock::time_point now);
    void Succeeded(const std::string& loginName);

private:
    struct Failures {
        int count = 0;
        WallClock::time_point heldUntil{};
    };
    std::unordered_map<std::string, Failures> failures_;
};

}  // namespace devserver
