#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "online/protocol/SocketCommands.h"

// The battle server's UDP datagrams. Each starts with a two-letter ASCII tag; integers are 32-bit
// and the time stamp 64-bit, both signed little-endian; floats are 32-bit IEEE 754 little-endian;
// no padding.
namespace Glimmets {

// "ui", 36 bytes: a character's position (x and world z in y), rotation and state.
struct UserInfoCommand : SocketCommand {
    int r = 0;  // room id
    float x = 0, y = 0;
    float rx = 0, ry = 0, rz = 0, rw = 0;
    bool dead = false;
    bool isMoving = false;

    UserInfoCommand() { c = MessageIdentifiers::PvPUserInfo; }

    static constexpr auto Fields() {
        using I = UserInfoCommand;
        return CommandFields(Json::F("r", &I::r), Json::F("x", &I::x), Json::F("y", &I::y),
                             Json::F("rx", &I::rx), Json::F("ry", &I::ry), Json::F("rz", &I::rz),
                             Json::F("rw", &I::rw), Json::F("dead", &I::dead),
                             Json::F("isMoving", &I::isMoving));
    }
};

// "uh", 15 bytes: a character's health and whether it has rage.
struct UserHealthCommand : SocketCommand {
    int r = 0;
    float hp = 0;
    bool hr = false;

    UserHealthCommand() { c = "uh"; }

    static constexpr auto Fields() {
        using H = UserHealthCommand;
        return CommandFields(Json::F("r", &H::r), Json::F("hp", &H::hp), Json::F("hr", &H::hr));
    }
};

// "si", 30 bytes: one skill use from a start point towards a target point (x and z).
struct SkillInfoCommand : SocketCommand {
    int r = 0;
    int skillIndex = 0;  // 0 basic, 1 primary, 2 secondary
    float startPosX = 0, startPosZ = 0;
    float targetPosX = 0, targetPosZ = 0;

    SkillInfoCommand() { c = "si"; }

    static constexpr auto Fields() {
        using S = SkillInfoCommand;
        return CommandFields(
            Json::F("r", &S::r), Json::F("skillIndex", &S::skillIndex),
            Json::F("startPosX", &S::startPosX), Json::F("startPosZ", &S::startPosZ),
            Json::F("targetPosX", &S::targetPosX), Json::F("targetPosZ", &S::targetPosZ));
    }
};

// "ua", 10 bytes: binds a user and room to the sender's address.
struct UdpHello {
    int u = 0;
    int r = 0;
};

// "pp", 10 bytes: the sending time in Unix milliseconds; echoed to the sender.
struct PingDatagram {
    std::int64_t time = 0;
};

// "ch", 10 bytes: the claimant asks to become the host.
struct HostClaimDatagram {
    int u = 0;
    int r = 0;
};

// "cc", 14 bytes: the host claims control of a silent rival; from the server, rival is granted.
struct ControlClaimDatagram {
    int u = 0;
    int r = 0;
    int rival = 0;
};

namespace Datagrams {

using Bytes = std::vector<std::uint8_t>;
using AnyDatagram = std::variant<UdpHello, UserInfoCommand, UserHealthCommand, SkillInfoCommand,
                                 PingDatagram, HostClaimDatagram, ControlClaimDatagram>;

// The skills of a kit: a skill index must lie in [0, kSkillCount).
inline constexpr int kSkillCount = 3;

Bytes Encode(const UdpHello& hello);
Bytes Encode(const UserInfoCommand& info);
Bytes Encode(const UserHealthCommand& health);
Bytes Encode(const SkillInfoCommand& skill);
Bytes Encode(const PingDatagram& ping);
Bytes Encode(const HostClaimDatagram& claim);
Bytes Encode(const ControlClaimDatagram& claim);

// The length a datagram with this tag needs at least; 0 for a tag that is not known.
std::size_t MinimumLength(std::string_view tag);

// The datagram's tag, or empty when it is shorter than a tag.
std::string_view TagOf(std::span<const std::uint8_t> bytes);

struct Decoded {
    std::optional<AnyDatagram> datagram;
    std::string error;  // why it was refused, when datagram is none
};

// Reads one datagram. Refused: shorter than its minimum, an unknown tag, a skill index outside
// the kit, or a float that is not finite. Bytes after the minimum length are ignored.
Decoded Decode(std::span<const std::uint8_t> bytes);

}  // namespace Datagrams
}  // namespace Glimmets
