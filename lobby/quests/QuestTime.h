#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Glimmets::Quest {

using UtcTime = std::chrono::system_clock::time_point;

// An ISO 8601 date and time ("2030-01-02T03:04:05", optional fraction, "Z" or a "+hh:mm" /
// "-hh:mm" offset); a text without a zone is UTC. None for anything else.
std::optional<UtcTime> ParseUtcTime(std::string_view text);

// A remaining span as "hhhmmmsss" ("04h24m53s"); a span of a day or more counts its hours in
// full ("26h00m00s"); a negative span shows as zero.
std::string FormatRemainingTime(std::chrono::seconds remaining);

}  // namespace Glimmets::Quest
