#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "online/protocol/Json.h"

// Readers shared by the fuzz programs: a refusal (Json::ParseError) is an answer, anything
// else (a crash, a sanitizer report, another exception) is a fault.
namespace Glimmets::Fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Reads text as each record, as Json::Parse does (Json::ParseArray with an array for a
// record): the text is parsed once, then read as each record in turn.
template <class... Records>
void ParseEach(std::string_view text) {
    nlohmann::json json;
    try {
        json = Json::ParseText(text);
    } catch (const Json::ParseError&) {
        return;
    }
    (
        [&] {
            try {
                Records record{};
                Json::Read(json, record);
            } catch (const Json::ParseError&) {
            }
        }(),
        ...);
}

}  // namespace Glimmets::Fuzz
