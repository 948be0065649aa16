#pragma once

#include <cstdint>
#include <span>

namespace Glimmets::PvP {

// Where the in-battle sync sends its datagrams: the battle-server transport in a battle, a fake
// in tests. Any thread.
class BattleDatagramLink {
public:
    virtual ~BattleDatagramLink() = default;
    virtual bool SendUDP(std::span<const std::uint8_t> bytes) = 0;
    // The joined room, stamped on every datagram.
    virtual int RoomId() const = 0;
};

}  // namespace Glimmets::PvP
