#pragma once

#include <charconv>
#include <string>

namespace Glimmets::PvP {

// A float in its shortest round-trip decimal form ("2.5", "10", "0.001").
inline std::string DecimalText(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace Glimmets::PvP
