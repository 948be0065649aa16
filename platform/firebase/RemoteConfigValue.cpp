/*
 * Reads a stored variant as whichever of four types the caller asks for. Each reader first deals
 * with a missing value, then visits the variant with one lambda per stored type, so a type added
 * to RemoteValue needs a branch in all four.
 */
#include "platform/firebase/RemoteConfigValue.h"

#include <charconv>
#include <cmath>

namespace platform {
namespace {

// The whole text must be used up, so "12abc" and " 5" give 0, and so does "1.5" read as an
// integer. A number out of range also gives 0.
template <typename Number>
Number Parse(const std::string& text) {
    Number number{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : Number{};
}

std::int64_t Truncate(double value) {
    // 2^63 is exactly representable; every double below it and above -2^63 fits.
    constexpr double kLimit = 9223372036854775808.0;
    // Checked before the cast, which is undefined for NaN, infinities and values that do not fit.
    // The cast drops the fraction: -2.7 becomes -2.
    return std::isfinite(value) && value > -kLimit && value < kLimit
               ? static_cast<std::int64_t>(value)
               : 0;
}

// Joins several lambdas into one visitor. Each stored type has its exact overload, so a bool is
// not taken for an integer.
template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

}  // namespace

std::int64_t RemoteConfigValue::Int64() const {
    if (!value_)
        return 0;
    return std::visit(
        Overloaded{[](std::int64_t v) { return v; }, [](double v) { return Truncate(v); },
                   [](const std::string& v) { return Parse<std::int64_t>(v); },
                   [](bool v) { return std::int64_t{v ? 1 : 0}; }},
        *value_);
}

double RemoteConfigValue::Double() const {
    if (!value_)
        return 0;
    return std::visit(Overloaded{[](std::int64_t v) { return static_cast<double>(v); },
                                 [](double v) { return v; },
                                 [](const std::string& v) { return Parse<double>(v); },
                                 [](bool v) { return v ? 1.0 : 0.0; }},
                      *value_);
}

std::string RemoteConfigValue::String() const {
    if (!value_)
        return {};
    return std::visit(Overloaded{[](std::int64_t v) { return std::to_string(v); },
                                 [](double v) {
                                     // to_chars writes the shortest text that reads back as the
                                     // same double, such as "0.1". That fits in 32 characters and
                                     // has no NUL, hence the end pointer.
                                     char text[32];
                                     auto end = std::to_chars(text, text + sizeof text, v).ptr;
                                     return std::string(text, end);
                                 },
                                 [](const std::string& v) { return v; },
                                 [](bool v) { return std::string(v ? "true" : "false"); }},
                      *value_);
}

bool RemoteConfigValue::Bool() const {
    if (!value_)
        return false;
    // Text is compared exactly, so "True" and "2" are false, although the integer 2 is true.
    return std::visit(
        Overloaded{[](std::int64_t v) { return v != 0; }, [](double v) { return v != 0; },
                   [](const std::string& v) { return v == "true" || v == "1"; },
                   [](bool v) { return v; }},
        *value_);
}

}  // namespace platform
