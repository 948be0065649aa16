/*
 * Pins the binary layout of the UDP datagrams and the rules for accepting them. A datagram is a
 * two-letter tag followed by fixed-size fields, with integers and floats in little-endian order
 * and flags as one byte. Encoding is compared with hand-written bytes and then decoded and encoded
 * again, so both directions are held to the same layout. The remaining tests cover what decoding
 * tolerates, such as extra bytes at the end, and what it refuses with an error text instead of a
 * datagram.
 */
#include "online/protocol/Datagrams.h"

#include <gtest/gtest.h>

#include <limits>

namespace Glimmets {
namespace {

using Datagrams::Bytes;

// Takes ints so that letters and hex values can be mixed in one list. Each is narrowed to a byte,
// so values must lie between 0 and 255.
Bytes Hex(std::initializer_list<int> values) {
    return Bytes(values.begin(), values.end());
}

struct EncodeCase {
    const char* name;
    Bytes encoded;
    Bytes expected;
};

UserInfoCommand SampleUserInfo() {
    UserInfoCommand info;
    // A value that fills all four bytes with different content, so a wrong byte order shows: it is
    // sent as 01 CA 9A 3B.
    info.u = 1000000001;  // 0x3B9ACA01
    info.r = 3;
    // The floats used here are exactly representable in binary, which lets the tests compare them
    // with plain equality.
    info.x = 1.5f;   // 0x3FC00000
    info.y = -2.0f;  // 0xC0000000
    info.rx = 0;
    info.ry = 0.5f;  // 0x3F000000
    info.rz = 0;
    info.rw = 1;  // 0x3F800000
    info.dead = false;
    info.isMoving = true;
    return info;
}

TEST(DatagramsTest, EncodesEachLayoutToTheByte) {
    UserHealthCommand health;
    health.u = 3;
    health.r = 4;
    health.hp = 100;  // 0x42C80000
    health.hr = true;
    SkillInfoCommand skill;
    skill.u = 5;
    skill.r = 9;
    skill.skillIndex = 1;
    skill.startPosX = 1;
    skill.startPosZ = 2;
    skill.targetPosX = 3;
    skill.targetPosZ = 4;

    // In the hello case 258 is 0x0102 and is therefore written 02 01 00 00. The user info case
    // adds up to 36 bytes: 2 for the tag, 8 for two integers, 24 for six floats and 2 for the
    // flags.
    const EncodeCase cases[] = {
        {"hello", Datagrams::Encode(UdpHello{7, 258}),
         Hex({0x75, 0x61, 0x07, 0, 0, 0, 0x02, 0x01, 0, 0})},
        {"user info", Datagrams::Encode(SampleUserInfo()),
         Hex({'u', 'i', 0x01, 0xCA, 0x9A, 0x3B, 3, 0, 0, 0, 0, 0, 0xC0, 0x3F, 0, 0, 0, 0xC0, 0, 0,
              0,   0,   0,    0,    0,    0x3F, 0, 0, 0, 0, 0, 0, 0x80, 0x3F, 0, 1})},
        {"health", Datagrams::Encode(health),
         Hex({'u', 'h', 3, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0xC8, 0x42, 1})},
        {"skill", Datagrams::Encode(skill),
         Hex({'s', 'i',  5,    0, 0, 0, 9,    0, 0, 0,    1,    0, 0, 0,    0,
              0,   0x80, 0x3F, 0, 0, 0, 0x40, 0, 0, 0x40, 0x40, 0, 0, 0x80, 0x40})},
        {"ping", Datagrams::Encode(PingDatagram{0x0102030405060708}),
         Hex({'p', 'p', 8, 7, 6, 5, 4, 3, 2, 1})},
        {"host claim", Datagrams::Encode(HostClaimDatagram{-1, 2}),
         Hex({'c', 'h', 0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0})},
        {"control claim", Datagrams::Encode(ControlClaimDatagram{1, 2, 1000000000}),
         Hex({'c', 'c', 1, 0, 0, 0, 2, 0, 0, 0, 0x00, 0xCA, 0x9A, 0x3B})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.encoded, c.expected) << c.name;
        // An encoded datagram is exactly as long as its minimum, so a change to a layout must also
        // change MinimumLength.
        EXPECT_EQ(c.encoded.size(), Datagrams::MinimumLength(Datagrams::TagOf(c.encoded)))
            << c.name;
        auto decoded = Datagrams::Decode(c.encoded);
        ASSERT_TRUE(decoded.datagram) << c.name << ": " << decoded.error;
        // The visitor encodes whichever type was decoded. Equal bytes show that decoding lost no
        // field and chose the right type for the tag.
        auto again =
            std::visit([](const auto& d) { return Datagrams::Encode(d); }, *decoded.datagram);
        EXPECT_EQ(again, c.expected) << c.name << " after a round trip";
    }
}

TEST(DatagramsTest, DecodesFieldsAndIgnoresTrailingBytes) {
    Bytes bytes = Datagrams::Encode(SampleUserInfo());
    // One byte beyond the layout must neither fail the decoding nor alter a field.
    bytes.push_back(0xAB);
    auto decoded = Datagrams::Decode(bytes);
    ASSERT_TRUE(decoded.datagram);
    const auto& info = std::get<UserInfoCommand>(*decoded.datagram);
    EXPECT_EQ(info.c, "ui");
    EXPECT_EQ(info.u, 1000000001);
    EXPECT_EQ(info.r, 3);
    EXPECT_EQ(info.x, 1.5f);
    EXPECT_EQ(info.y, -2.0f);
    EXPECT_EQ(info.rw, 1.0f);
    EXPECT_FALSE(info.dead);
    EXPECT_TRUE(info.isMoving);

    // The last byte is 2, neither 0 nor 1, and has to read as false.
    Bytes health = Hex({'u', 'h', 3, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0xC8, 0x42, 2});
    EXPECT_FALSE(std::get<UserHealthCommand>(*Datagrams::Decode(health).datagram).hr)
        << "only the byte 1 means rage";
}

TEST(DatagramsTest, RefusesShortUnknownAndNonFiniteDatagrams) {
    for (std::string_view tag : {"ua", "ui", "uh", "si", "pp", "ch", "cc"}) {
        // One byte short of the minimum: a hello needs 10 bytes, so 9 are built here, zero except
        // for the tag. The zero pushed later completes the datagram, which shows that the length
        // was the only objection.
        Bytes bytes(Datagrams::MinimumLength(tag) - 1, 0);
        bytes[0] = static_cast<std::uint8_t>(tag[0]);
        bytes[1] = static_cast<std::uint8_t>(tag[1]);
        auto decoded = Datagrams::Decode(bytes);
        EXPECT_FALSE(decoded.datagram) << tag;
        EXPECT_NE(decoded.error.find("needs"), std::string::npos) << decoded.error;
        bytes.push_back(0);
        EXPECT_TRUE(Datagrams::Decode(bytes).datagram) << tag << " at its minimum length";
    }
    // Ten bytes are plenty for a known layout, so only the tag can be at fault here. The next two
    // inputs are too short to hold a tag at all.
    EXPECT_FALSE(Datagrams::Decode(Hex({'z', 'z', 0, 0, 0, 0, 0, 0, 0, 0})).datagram);
    EXPECT_FALSE(Datagrams::Decode(Hex({'u'})).datagram);
    EXPECT_FALSE(Datagrams::Decode(Bytes{}).datagram);
    EXPECT_EQ(Datagrams::MinimumLength("zz"), 0u);

    UserInfoCommand info = SampleUserInfo();
    // Encode writes the NaN without complaint; the check for finite values sits in Decode. The
    // infinite health below takes the same path.
    info.rz = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Datagrams::Decode(Datagrams::Encode(info)).datagram);
    UserHealthCommand health;
    health.hp = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(Datagrams::Decode(Datagrams::Encode(health)).datagram);
}

TEST(DatagramsTest, RefusesSkillIndexOutsideTheKit) {
    // Valid indexes are 0 to 2, so -1 and 3 are the nearest values on either side.
    for (int index : {-1, 3, 1000}) {
        SkillInfoCommand skill;
        skill.skillIndex = index;
        auto decoded = Datagrams::Decode(Datagrams::Encode(skill));
        EXPECT_FALSE(decoded.datagram) << index;
        EXPECT_NE(decoded.error.find("outside the kit"), std::string::npos);
    }
    SkillInfoCommand secondary;
    // The upper end of the range is still accepted.
    secondary.skillIndex = 2;
    EXPECT_TRUE(Datagrams::Decode(Datagrams::Encode(secondary)).datagram);
}

}  // namespace
}  // namespace Glimmets
