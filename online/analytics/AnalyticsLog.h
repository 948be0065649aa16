#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Glimmets {

// An enumeration value of an analytics event, carried by the name of its value.
struct AnalyticsEnum {
    explicit AnalyticsEnum(std::string name) : name(std::move(name)) {}

    std::string name;

    bool operator==(const AnalyticsEnum&) const = default;
};

// An exact decimal number: units × 10^-scale (150 at scale 2 is 1.50). Its text keeps every
// digit of its scale.
class AnalyticsDecimal {
public:
    static constexpr int kMaxScale = 18;

    // Throws std::invalid_argument for a scale outside 0..kMaxScale.
    AnalyticsDecimal(std::int64_t units, int scale);

    std::int64_t units() const { return units_; }
    int scale() const { return scale_; }
    // "1.50", "-0.005", "7".
    std::string ToString() const;
    // The nearest double.
    double ToDouble() const;

    bool operator==(const AnalyticsDecimal&) const = default;

private:
    std::int64_t units_;
    int scale_;
};

// One analytics value: none, text, 32- or 64-bit integer, float, double, boolean, decimal or
// enumeration.
using AnalyticsValue = std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float,
                                    double, bool, AnalyticsDecimal, AnalyticsEnum>;

// An analytics log object: named values in the order they were added, with "event_name" naming
// the event.
using AnalyticsLog = std::vector<std::pair<std::string, AnalyticsValue>>;

}  // namespace Glimmets
