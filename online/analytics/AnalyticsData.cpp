/*
 * Turns typed analytics values into text or platform event parameters, and collects them in order
 * as one event. Both conversions visit the variant and choose a branch by its type at compile
 * time, with a final branch for the types not named before it. A decimal becomes a double by way
 * of its own text, so its two forms agree.
 */
#include "online/analytics/AnalyticsData.h"

#include <charconv>
#include <stdexcept>
#include <type_traits>

namespace Glimmets {
namespace {

// Without a precision, std::to_chars writes the shortest text that reads back as the same T.
// Keeping T matters: 0.1f gives "0.1", while the same value widened to double would need many more
// digits. No terminator is written, so result.ptr marks the end.
template <class T>
std::string FloatText(T value) {
    char text[64];
    auto result = std::to_chars(text, text + sizeof(text), value);
    return std::string(text, result.ptr);
}

}  // namespace

AnalyticsDecimal::AnalyticsDecimal(std::int64_t units, int scale) : units_(units), scale_(scale) {
    if (scale < 0 || scale > kMaxScale)
        throw std::invalid_argument("A decimal's scale must be from 0 to " +
                                    std::to_string(kMaxScale) + ", not " + std::to_string(scale));
}

std::string AnalyticsDecimal::ToString() const {
    // Negating as unsigned gives the right magnitude even for the smallest int64, whose positive
    // counterpart does not fit in the signed type.
    std::uint64_t magnitude =
        units_ < 0 ? 0 - static_cast<std::uint64_t>(units_) : static_cast<std::uint64_t>(units_);
    std::string digits = std::to_string(magnitude);
    auto scale = static_cast<std::size_t>(scale_);
    // Pads so that one digit stays before the point. For -5 at scale 3, "5" gets three zeros to
    // become "0005", the point makes it "0.005", and the sign gives "-0.005".
    if (digits.size() <= scale)
        digits.insert(0, scale + 1 - digits.size(), '0');
    if (scale > 0)
        digits.insert(digits.size() - scale, 1, '.');
    return units_ < 0 ? "-" + digits : digits;
}

double AnalyticsDecimal::ToDouble() const {
    std::string text = ToString();
    double value = 0;
    // Parsing the exact decimal text rounds once and ignores the locale.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string AnalyticsDataEntry::GetStringValue() const {
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return "";
            else if constexpr (std::is_same_v<T, std::string>)
                return value;
            else if constexpr (std::is_same_v<T, bool>)
                return value ? "True" : "False";
            else if constexpr (std::is_floating_point_v<T>)
                return FloatText(value);
            else if constexpr (std::is_same_v<T, AnalyticsDecimal>)
                return value.ToString();
            else if constexpr (std::is_same_v<T, AnalyticsEnum>)
                return value.name;
            else
                return std::to_string(value);
        },
        Value);
}

platform::EventParameter AnalyticsDataEntry::ToEventParameter() const {
    return std::visit(
        [this](const auto& value) -> platform::EventParameter {
            using T = std::decay_t<decltype(value)>;
            // The exact type tests leave bool out, so it goes out as text and not as 0 or 1.
            if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>)
                return {Key, std::int64_t(value)};
            else if constexpr (std::is_floating_point_v<T>)
                return {Key, double(value)};
            else if constexpr (std::is_same_v<T, AnalyticsDecimal>)
                return {Key, value.ToDouble()};
            else
                return {Key, GetStringValue()};
        },
        Value);
}

AnalyticsData::AnalyticsData(const AnalyticsLog& log) {
    Entries.reserve(log.size());
    for (const auto& pair : log)
        Add(pair);
}

void AnalyticsData::Add(std::string key, AnalyticsValue value) {
    Entries.push_back({std::move(key), std::move(value)});
}

void AnalyticsData::Add(std::pair<std::string, AnalyticsValue> pair) {
    Add(std::move(pair.first), std::move(pair.second));
}

std::string AnalyticsData::GetEventName() const {
    for (const auto& entry : Entries) {
        if (entry.Key == "event_name")
            return entry.GetStringValue();
    }
    return "unknown";
}

}  // namespace Glimmets
