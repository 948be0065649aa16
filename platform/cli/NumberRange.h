#pragma once

#include <CLI/CLI.hpp>

#include <charconv>
#include <limits>
#include <sstream>
#include <string>
#include <type_traits>

// Engine-free: shared by the client's and the local servers' command lines.
namespace platform::cli {

// Checks an option's text, before it is converted, against a range said in words: "70000 is
// not a whole number from 0 to 65535", "-1 is not a number of 0 or more". A top at the type's
// highest value is left unsaid.
template <typename T>
CLI::Validator NumberRange(T min, T max = std::numeric_limits<T>::max()) {
    auto words = [min, max] {
        std::ostringstream out;
        out << (std::is_integral_v<T> ? "a whole number " : "a number ");
        if (max == std::numeric_limits<T>::max())
            out << "of " << min << " or more";
        else
            out << "from " << min << " to " << max;
        return out.str();
    };
    auto check = [min, max, words](const std::string& text) -> std::string {
        long double value = 0;
        bool read = false;
        if constexpr (std::is_integral_v<T>) {
            long long whole = 0;
            const auto [end, error] =
                std::from_chars(text.data(), text.data() + text.size(), whole);
            read = error == std::errc() && end == text.data() + text.size();
            value = static_cast<long double>(whole);
        } else {
            std::istringstream in(text);
            in >> value;
            read = !in.fail() && in.eof();
        }
        if (read && value >= static_cast<long double>(min) &&
            value <= static_cast<long double>(max))
            return {};
        return text + " is not " + words();
    };
    return CLI::Validator(check, words());
}

}  // namespace platform::cli
