/*
 * The non-template half of the JSON layer: key lookup, text parsing and checked integer reading,
 * called by the templates in Json.h. Bad text, wrong types and integers out of range all surface
 * as ParseError. Integers are handled in 64 bits, with the target type's limits passed in by the
 * caller.
 */
#include "online/protocol/Json.h"

#include <cmath>

namespace Glimmets::Json {
namespace {
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // std::tolower needs a value in unsigned char range, and a plain char of 0x80 or above may
        // be negative.
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (std::tolower(x) != std::tolower(y))
            return false;
    }
    return true;
}
}  // namespace

const nlohmann::json* FindKey(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object())
        return nullptr;
    auto exact = object.find(key);
    if (exact != object.end())
        return &*exact;
    // Takes the first match in iteration order. The library sorts keys by default, so with both
    // "ID" and "Id" present, "id" finds "ID".
    for (auto it = object.begin(); it != object.end(); ++it)
        if (EqualsIgnoreCase(it.key(), key))
            return &it.value();
    return nullptr;
}

nlohmann::json ParseText(std::string_view text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw ParseError(e.what());
    }
}

namespace detail {

void TypeError(std::string_view expected, const nlohmann::json& value) {
    throw ParseError("expected " + std::string(expected) + ", found " +
                     std::string(value.type_name()));
}

void ReadInt(const nlohmann::json& value, std::int64_t& out, std::int64_t min, std::int64_t max) {
    if (value.is_null()) {
        out = 0;
        return;
    }
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            auto u = value.get<std::uint64_t>();
            // Compared while still unsigned, since 18446744073709551615 cast first would become -1
            // and pass the final check.
            if (u > static_cast<std::uint64_t>(max))
                throw ParseError("integer out of range");
            out = static_cast<std::int64_t>(u);
        } else {
            out = value.get<std::int64_t>();
        }
    } else if (value.is_number_float()) {
        // Whole floats such as 3.0 are accepted; fractions are not integers.
        double d = value.get<double>();
        if (!std::isfinite(d) || d != std::trunc(d))
            throw ParseError("expected an integer");
        if (d < static_cast<double>(min) || d > static_cast<double>(max))
            throw ParseError("integer out of range");
        out = static_cast<std::int64_t>(d);
    } else {
        TypeError("an integer", value);
    }
    // When this throws, out already holds the refused value; Read passes a temporary, so the
    // record's field stays untouched.
    if (out < min || out > max)
        throw ParseError("integer out of range");
}

}  // namespace detail
}  // namespace Glimmets::Json
