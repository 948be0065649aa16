#pragma once

#include "battle/sync/BattleDatagramLink.h"
#include "engine/Ref.h"
#include "online/transport/SocketConnectionService.h"

namespace Glimmets::PvP {

// The battle-server transport as a datagram link; sends nothing once the transport is gone.
class TransportDatagramLink : public BattleDatagramLink {
public:
    explicit TransportDatagramLink(SocketConnectionService& transport) : transport_(&transport) {}

    bool SendUDP(std::span<const std::uint8_t> bytes) override {
        return transport_ && transport_->SendUDP(bytes);
    }
    int RoomId() const override { return transport_ ? transport_->RoomId.load() : 0; }

private:
    engine::Ref<SocketConnectionService> transport_;
};

}  // namespace Glimmets::PvP
