/*
 * Converts colours between float channels, bytes and HTML hex text, and blends them. ParseHtml
 * collects bytes pair by pair and lets FromBytes scale them, while ToBytes goes the other way by
 * clamping and rounding each channel.
 */
#include "engine/math/Color.h"

#include <charconv>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

std::uint8_t ToByte(float channel) {
    // Exact halves go to the even neighbour: 0.5 * 255 = 127.5 becomes 128.
    return static_cast<std::uint8_t>(Mathf::RoundHalfToEven(Mathf::Clamp01(channel) * 255.0f));
}

// Two hex digits at text[offset]; none when they are not both hex digits.
std::optional<std::uint8_t> ParseHexByte(std::string_view text, std::size_t offset) {
    // The caller must ensure two characters exist at offset.
    const char* first = text.data() + offset;
    std::uint8_t value = 0;
    const auto [end, error] = std::from_chars(first, first + 2, value, 16);
    // Checking end rejects a pair such as "1G", where parsing succeeds but stops after one digit.
    if (error != std::errc() || end != first + 2) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

Color Color::Lerp(const Color& from, const Color& to, float t) {
    const float s = Mathf::Clamp01(t);
    return {Mathf::LerpUnclamped(from.r, to.r, s), Mathf::LerpUnclamped(from.g, to.g, s),
            Mathf::LerpUnclamped(from.b, to.b, s), Mathf::LerpUnclamped(from.a, to.a, s)};
}

std::array<std::uint8_t, 4> Color::ToBytes() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

std::optional<Color> Color::ParseHtml(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') {
        return std::nullopt;
    }
    // Alpha starts at 255 and is overwritten only by the nine-character form, whose fourth pair
    // sits at offset 7.
    std::array<std::uint8_t, 4> bytes{0, 0, 0, 255};
    for (std::size_t i = 0; 1 + 2 * i < text.size(); ++i) {
        const std::optional<std::uint8_t> byte = ParseHexByte(text, 1 + 2 * i);
        if (!byte) {
            return std::nullopt;
        }
        bytes[i] = *byte;
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace engine
