/*
 * Checks colour defaults, channel replacement, hex parsing, byte conversion and interpolation.
 * Parsing is compared through the byte form, so those cases depend on ToBytes as well.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string_view>

namespace engine {
namespace {

TEST(ColorTest, DefaultIsTransparentBlackAndChannelsReplaceOneAtATime) {
    EXPECT_EQ(Color(), Color::clear);
    // Three channels without an alpha give an opaque colour, unlike the default one.
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f).a, 1.0f);
    EXPECT_EQ(Color::red.WithAlpha(0.5f), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(Color::black.WithG(0.25f), Color(0, 0.25f, 0, 1));
}

TEST(ColorTest, ParsesHtmlHexAndRejectsEverythingElse) {
    struct Case {
        std::string_view text;
        std::optional<std::array<std::uint8_t, 4>> bytes;
    };
    // Six or eight digits in either case are accepted, and six mean alpha 255. The plus sign and
    // the space are there because general number parsers often accept them.
    const Case cases[] = {
        {"#FF8000", std::array<std::uint8_t, 4>{255, 128, 0, 255}},
        {"#00ff0080", std::array<std::uint8_t, 4>{0, 255, 0, 128}},
        {"#0a0B0c", std::array<std::uint8_t, 4>{10, 11, 12, 255}},
        {"", std::nullopt},
        {"FF8000", std::nullopt},
        {"#FF80", std::nullopt},
        {"#FF8000F", std::nullopt},
        {"#GG8000", std::nullopt},
        {"#+F8000", std::nullopt},
        {"#FF 000", std::nullopt},
        {"#FF8000FF00", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Color> color = Color::ParseHtml(c.text);
        // Stops at a mismatch, so the expected bytes are not read below when there are none.
        ASSERT_EQ(color.has_value(), c.bytes.has_value()) << c.text;
        if (color) {
            EXPECT_EQ(color->ToBytes(), *c.bytes) << c.text;
        }
    }
}

TEST(ColorTest, BytesRoundTripClampAndRound) {
    const Color fromBytes = Color::FromBytes(255, 235, 4);
    EXPECT_EQ(fromBytes, Color::yellow);
    EXPECT_EQ(fromBytes.ToBytes(), (std::array<std::uint8_t, 4>{255, 235, 4, 255}));
    // Channels are clamped to 0..1, then scaled and rounded: 0.5 gives 127.5 and so 128, 0.25
    // gives 63.75 and so 64.
    EXPECT_EQ(Color(1.5f, -0.2f, 0.5f, 0.25f).ToBytes(),
              (std::array<std::uint8_t, 4>{255, 0, 128, 64}));
}

TEST(ColorTest, LerpIsClampedPerChannel) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    // A factor of 3 is held to 1; otherwise red and alpha would leave the 0..1 range.
    EXPECT_EQ(Color::Lerp(Color::clear, Color::red, 3.0f), Color::red);
    EXPECT_EQ(Color::Lerp(Color::clear, Color::red, -1.0f), Color::clear);
}

}  // namespace
}  // namespace engine
