/*
 * Converts datagrams to and from bytes: a two-letter tag, then the fields in a fixed order,
 * little-endian and without padding. Encode writes through Writer; Decode checks tag and length,
 * reads through Reader, then rejects non-finite floats and skill indices outside the kit. Nothing
 * in the bytes names a field, so the order in Encode, the order in ReadFields and the length in
 * kLengths must change together.
 */
#include "online/protocol/Datagrams.h"

#include <array>
#include <bit>
#include <cmath>

namespace Glimmets::Datagrams {
namespace {

struct TagLength {
    std::string_view tag;
    std::size_t length;
};

// Each length is the tag plus its fields: "ui" has 2 bytes of tag, two 4-byte integers, six 4-byte
// floats and two flags, so 2 + 8 + 24 + 2 = 36. Reader has no bounds checks of its own and relies
// on these numbers; one that is too small would let it read past the datagram.
constexpr std::array<TagLength, 7> kLengths{
    {{"ua", 10}, {"ui", 36}, {"uh", 15}, {"si", 30}, {"pp", 10}, {"ch", 10}, {"cc", 14}}};

class Writer {
public:
    explicit Writer(std::string_view tag) {
        bytes_.reserve(MinimumLength(tag));
        for (char ch : tag)
            bytes_.push_back(static_cast<std::uint8_t>(ch));
    }
    // The cast to the unsigned type of the same width keeps the bit pattern of negative values: -2
    // is written as FE FF FF FF.
    Writer& Int(std::int32_t value) { return Little(static_cast<std::uint32_t>(value), 4); }
    Writer& Long(std::int64_t value) { return Little(static_cast<std::uint64_t>(value), 8); }
    Writer& Float(float value) { return Little(std::bit_cast<std::uint32_t>(value), 4); }
    Writer& Flag(bool value) {
        bytes_.push_back(value ? 1 : 0);
        return *this;
    }
    // Moves the buffer out, so it has to be the last call on a writer.
    Bytes Take() { return std::move(bytes_); }

private:
    // Shifting gives the same bytes on every machine, whatever its own byte order: 0x01020304
    // becomes 04 03 02 01.
    Writer& Little(std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        return *this;
    }
    Bytes bytes_;
};

// Reads fields after the tag; the caller has checked the length.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::int32_t Int() { return static_cast<std::int32_t>(Little(4)); }
    std::int64_t Long() { return static_cast<std::int64_t>(Little(8)); }
    float Float() {
        float value = std::bit_cast<float>(static_cast<std::uint32_t>(Little(4)));
        // Once false it stays false, so a single check after the last field covers all floats.
        finite_ = finite_ && std::isfinite(value);
        return value;
    }
    // Only the byte 1 means true; 2 reads as false.
    bool Flag() { return bytes_[position_++] == 1; }
    bool AllFinite() const { return finite_; }

private:
    std::uint64_t Little(int size) {
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i)
            value |= static_cast<std::uint64_t>(bytes_[position_ + i]) << (8 * i);
        position_ += size;
        return value;
    }
    std::span<const std::uint8_t> bytes_;
    // Starts behind the two tag bytes.
    std::size_t position_ = 2;
    bool finite_ = true;
};

// Expects a tag that MinimumLength knows. "cc" has no test of its own and is what remains at the
// end, so a tag added to kLengths without a branch here would be read as a control claim.
AnyDatagram ReadFields(std::string_view tag, Reader& in) {
    if (tag == "ua")
        return UdpHello{in.Int(), in.Int()};
    if (tag == "ui") {
        UserInfoCommand info;
        info.u = in.Int();
        info.r = in.Int();
        info.x = in.Float();
        info.y = in.Float();
        info.rx = in.Float();
        info.ry = in.Float();
        info.rz = in.Float();
        info.rw = in.Float();
        info.dead = in.Flag();
        info.isMoving = in.Flag();
        return info;
    }
    if (tag == "uh") {
        UserHealthCommand health;
        health.u = in.Int();
        health.r = in.Int();
        health.hp = in.Float();
        health.hr = in.Flag();
        return health;
    }
    if (tag == "si") {
        SkillInfoCommand skill;
        skill.u = in.Int();
        skill.r = in.Int();
        skill.skillIndex = in.Int();
        skill.startPosX = in.Float();
        skill.startPosZ = in.Float();
        skill.targetPosX = in.Float();
        skill.targetPosZ = in.Float();
        return skill;
    }
    if (tag == "pp")
        return PingDatagram{in.Long()};
    if (tag == "ch")
        return HostClaimDatagram{in.Int(), in.Int()};
    ControlClaimDatagram claim;
    claim.u = in.Int();
    claim.r = in.Int();
    claim.rival = in.Int();
    return claim;
}

}  // namespace

Bytes Encode(const UdpHello& hello) {
    return Writer("ua").Int(hello.u).Int(hello.r).Take();
}

Bytes Encode(const UserInfoCommand& info) {
    return Writer("ui")
        .Int(info.u)
        .Int(info.r)
        .Float(info.x)
        .Float(info.y)
        .Float(info.rx)
        .Float(info.ry)
        .Float(info.rz)
        .Float(info.rw)
        .Flag(info.dead)
        .Flag(info.isMoving)
        .Take();
}

Bytes Encode(const UserHealthCommand& health) {
    return Writer("uh").Int(health.u).Int(health.r).Float(health.hp).Flag(health.hr).Take();
}

Bytes Encode(const SkillInfoCommand& skill) {
    return Writer("si")
        .Int(skill.u)
        .Int(skill.r)
        .Int(skill.skillIndex)
        .Float(skill.startPosX)
        .Float(skill.startPosZ)
        .Float(skill.targetPosX)
        .Float(skill.targetPosZ)
        .Take();
}

Bytes Encode(const PingDatagram& ping) {
    return Writer("pp").Long(ping.time).Take();
}

Bytes Encode(const HostClaimDatagram& claim) {
    return Writer("ch").Int(claim.u).Int(claim.r).Take();
}

Bytes Encode(const ControlClaimDatagram& claim) {
    return Writer("cc").Int(claim.u).Int(claim.r).Int(claim.rival).Take();
}

// 0 can mark an unknown tag because a real length includes at least the tag's 2 bytes.
std::size_t MinimumLength(std::string_view tag) {
    for (const auto& entry : kLengths)
        if (entry.tag == tag)
            return entry.length;
    return 0;
}

// The view points into the given bytes and must not outlive them; empty means there were fewer
// than 2.
std::string_view TagOf(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 2)
        return {};
    return {reinterpret_cast<const char*>(bytes.data()), 2};
}

// The length check must precede ReadFields, which trusts it. Longer datagrams are accepted and
// their extra bytes ignored: a "pp" of 12 bytes decodes from its first 10.
Decoded Decode(std::span<const std::uint8_t> bytes) {
    std::string_view tag = TagOf(bytes);
    if (tag.empty())
        return {std::nullopt, "datagram shorter than its tag"};
    std::size_t minimum = MinimumLength(tag);
    if (minimum == 0)
        return {std::nullopt, "unknown datagram tag"};
    if (bytes.size() < minimum) {
        return {std::nullopt, "\"" + std::string(tag) + "\" datagram of " +
                                  std::to_string(bytes.size()) + " bytes, needs " +
                                  std::to_string(minimum)};
    }
    Reader in(bytes);
    AnyDatagram datagram = ReadFields(tag, in);
    if (!in.AllFinite())
        return {std::nullopt, "\"" + std::string(tag) + "\" datagram with a non-finite float"};
    // An index has to lie between 0 and kSkillCount - 1; refusing others here spares receivers a
    // range check before a look-up.
    if (const auto* skill = std::get_if<SkillInfoCommand>(&datagram);
        skill && (skill->skillIndex < 0 || skill->skillIndex >= kSkillCount)) {
        return {std::nullopt,
                "skill index " + std::to_string(skill->skillIndex) + " outside the kit"};
    }
    return {std::move(datagram), {}};
}

}  // namespace Glimmets::Datagrams
