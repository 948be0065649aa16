#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace devserver {

// A whole decimal int: an optional '-' and digits only, within the range of int.
inline std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

}  // namespace devserver
