#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

// Reading and writing of plain records whose field names are the JSON keys.
//
// A record declares its fields in order:
//     struct User {
//         int id = 0;
//         std::string hashId;
//         static constexpr auto Fields() { return std::make_tuple(Json::F("id", &User::id), ...); }
//     };
// Reading matches each field's key exactly first, then ignoring case; unknown keys are skipped;
// missing keys keep the field's default; null reads as the default (none for nested records,
// empty for arrays and texts). Writing emits every field in order under its exact name.
namespace Glimmets::Json {

// A reply that is not JSON or whose values have the wrong types.
class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class C, class M>
struct Field {
    const char* name;
    M C::*member;
};

template <class C, class M>
constexpr Field<C, M> F(const char* name, M C::*member) {
    return {name, member};
}

template <class T>
concept Record = requires {
    T::Fields();
};

// The value under key: exact match first, then one that ignores ASCII case; null when absent.
const nlohmann::json* FindKey(const nlohmann::json& object, std::string_view key);

template <class T>
void Read(const nlohmann::json& value, T& out);

namespace detail {
[[noreturn]] void TypeError(std::string_view expected, const nlohmann::json& value);
void ReadInt(const nlohmann::json& value, std::int64_t& out, std::int64_t min, std::int64_t max);

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace detail

template <class T>
void Read(const nlohmann::json& value, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (value.is_null())
            return void(out = false);
        if (!value.is_boolean())
            detail::TypeError("a boolean", value);
        out = value.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        std::int64_t v = 0;
        detail::ReadInt(value, v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
        out = static_cast<T>(v);
    } else if constexpr (std::is_enum_v<T>) {
        std::int64_t v = 0;
        detail::ReadInt(value, v, INT32_MIN, INT32_MAX);
        out = static_cast<T>(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (value.is_null())
            return void(out = 0);
        if (!value.is_number())
            detail::TypeError("a number", value);
        out = value.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.is_null())
            return void(out.clear());
        if (!value.is_string())
            detail::TypeError("a string", value);
        out = value.get<std::string>();
    } else if constexpr (detail::IsVector<T>::value) {
        out.clear();
        if (value.is_null())
            return;
        if (!value.is_array())
            detail::TypeError("an array", value);
        out.reserve(value.size());
        for (const auto& item : value)
            Read(item, out.emplace_back());
    } else if constexpr (detail::IsOptional<T>::value) {
        if (value.is_null())
            return void(out.reset());
        Read(value, out.emplace());
    } else if constexpr (Record<T>) {
        if (value.is_null())
            return;
        if (!value.is_object())
            detail::TypeError("an object", value);
        std::apply(
            [&](const auto&... field) {
                (
                    [&] {
                        if (const auto* v = FindKey(value, field.name))
                            Read(*v, out.*(field.member));
                    }(),
                    ...);
            },
            T::Fields());
    } else {
        static_assert(sizeof(T) == 0, "no JSON reading for this type");
    }
}

template <class T>
nlohmann::ordered_json Write(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (detail::IsVector<T>::value) {
        auto array = nlohmann::ordered_json::array();
        for (const auto& item : value)
            array.push_back(Write(item));
        return array;
    } else if constexpr (detail::IsOptional<T>::value) {
        return value ? Write(*value) : nlohmann::ordered_json(nullptr);
    } else if constexpr (Record<T>) {
        auto object = nlohmann::ordered_json::object();
        std::apply(
            [&](const auto&... field) {
                ((object[field.name] = Write(value.*(field.member))), ...);
            },
            T::Fields());
        return object;
    } else {
        return nlohmann::ordered_json(value);
    }
}

// Parses text (UTF-8). Throws ParseError for text that is not JSON or has wrong value types.
nlohmann::json ParseText(std::string_view text);

// A record from reply text; none for "null".
template <class T>
std::optional<T> Parse(std::string_view text) {
    nlohmann::json json = ParseText(text);
    if (json.is_null())
        return std::nullopt;
    T out{};
    Read(json, out);
    return out;
}

// An array of records from reply text; "null" reads as an empty array.
template <class T>
std::vector<T> ParseArray(std::string_view text) {
    std::vector<T> out;
    Read(ParseText(text), out);
    return out;
}

// Compact JSON text of a record, every field in declaration order.
template <class T>
std::string Serialize(const T& value) {
    return Write(value).dump();
}

}  // namespace Glimmets::Json
