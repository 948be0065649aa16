#pragma once

#include <chrono>
#include <string>

namespace devserver {

using WallClock = std::chrono::system_clock;

// ISO 8601 in UTC to the second, such as "2030-01-02T03:04:05Z".
std::string IsoUtc(WallClock::time_point time);

}  // namespace devserver
