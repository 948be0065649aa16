#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// An RGBA colour with float channels, nominally in [0, 1]. The default is (0, 0, 0, 0).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    static const Color white;
    static const Color black;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color yellow;
    static const Color gray;
    static const Color clear;

    // Copies with one channel replaced.
    constexpr Color WithR(float value) const { return {value, g, b, a}; }
    constexpr Color WithG(float value) const { return {r, value, b, a}; }
    constexpr Color WithB(float value) const { return {r, g, value, a}; }
    constexpr Color WithAlpha(float value) const { return {r, g, b, value}; }

    // Channel-wise interpolation, t clamped to [0, 1].
    static Color Lerp(const Color& from, const Color& to, float t);

    // From 0-255 channels.
    static constexpr Color FromBytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                     std::uint8_t alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    // To 0-255 channels (r, g, b, a), each clamped to [0, 1] and rounded.
    std::array<std::uint8_t, 4> ToBytes() const;

    // Parses "#RRGGBB" or "#RRGGBBAA" (hex digits of either case; alpha 255 when absent).
    // Anything else gives none.
    static std::optional<Color> ParseHtml(std::string_view text);

    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
// The engine's yellow is slightly warm: (255, 235, 4).
inline constexpr Color Color::yellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
