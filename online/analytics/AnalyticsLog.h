#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Glimmets {

// One analytics value: none, text, 32- or 64-bit integer, float, double or boolean.
using AnalyticsValue =
    std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, double, bool>;

// An analytics log object: named values in the order they were added, with "event_name" naming
// the event.
using AnalyticsLog = std::vector<std::pair<std::string, AnalyticsValue>>;

}  // namespace Glimmets
