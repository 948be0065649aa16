/*
 * Counts wrong passwords in a row per login name and turns the count into a hold that lengthens
 * with each further failure. Failed and Succeeded write the table that Check reads; an expired
 * hold keeps its count, so only a success starts the name afresh.
 */
#include "devserver/backend/LoginThrottle.h"

#include <algorithm>
#include <chrono>

#include "devserver/backend/Refused.h"

namespace devserver {
namespace {

constexpr int kFreeFailures = 5;
constexpr auto kFirstHold = std::chrono::seconds(1);
constexpr auto kLongestHold = std::chrono::seconds(60);

}  // namespace

void LoginThrottle::Check(std::string_view loginName, WallClock::time_point now) const {
    auto entry = failures_.find(std::string(loginName));
    if (entry == failures_.end() || now >= entry->second.heldUntil)
        return;
    // Rounded up, so 200 ms left reads as 1 s and never as 0 s.
    const auto wait =
        std::chrono::ceil<std::chrono::seconds>(entry->second.heldUntil - now).count();
    throw Refused(kTooManyRequests,
                  "too many wrong passwords: try again in " + std::to_string(wait) + " s");
}

void LoginThrottle::Failed(const std::string& loginName, WallClock::time_point now) {
    Failures& entry = failures_[loginName];
    ++entry.count;
    if (entry.count < kFreeFailures)
        return;
    // The fifth failure holds for 1 s, the sixth 2 s, the tenth 32 s; the eleventh's 64 s is cut
    // to 60 s. The cap of 6 keeps the shift in range however high the count climbs.
    const int doublings = std::min(entry.count - kFreeFailures, 6);
    entry.heldUntil =
        now + std::min<std::chrono::seconds>(kFirstHold * (1 << doublings), kLongestHold);
}

void LoginThrottle::Succeeded(const std::string& loginName) {
    failures_.erase(loginName);
}

}  // namespace devserver
