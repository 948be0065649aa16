#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace devserver {

using WallClock = std::chrono::system_clock;

// ISO 8601 in UTC to the second, such as "2030-01-02T03:04:05Z".
std::string IsoUtc(WallClock::time_point time);

// Whole milliseconds since 1970-01-01T00:00:00Z (earlier times round down), and back.
std::int64_t UnixMillis(WallClock::time_point time);
WallClock::time_point FromUnixMillis(std::int64_t millis);

}  // namespace devserver
