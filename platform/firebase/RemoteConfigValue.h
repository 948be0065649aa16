#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace platform {

using RemoteValue = std::variant<std::int64_t, double, std::string, bool>;

// One Remote Config value read as the type the caller asks for. A key with no value reads as
// 0, 0.0, "" and false. Conversions: numbers to each other (a double is truncated; one outside
// the 64-bit range, or not finite, reads as integer 0), text to a number when the whole text is
// one (else 0), bool as 1/0 and "true"/"false", text as bool when it is "true" or "1".
class RemoteConfigValue {
public:
    RemoteConfigValue() = default;
    explicit RemoteConfigValue(RemoteValue value) : value_(std::move(value)) {}

    std::int64_t Int64() const;
    double Double() const;
    std::string String() const;
    bool Bool() const;

private:
    std::optional<RemoteValue> value_;
};

}  // namespace platform
