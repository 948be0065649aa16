#pragma once

#include <string>

#include "engine/Ref.h"
#include "online/protocol/SocketCommands.h"

namespace Glimmets {
class SocketConnectionService;
}

namespace Glimmets::PvP::UI {

// Where the mode rules send their messages and find the start message: the battle-server
// transport in a battle, a fake in tests. Main thread only.
class ModeTransport {
public:
    virtual ~ModeTransport() = default;
    // One message; dropped (false) while the transport is not connected.
    virtual bool Send(const std::string& message) = 0;
    // The latest start message, or null before one arrived.
    virtual const StartCommand* LatestStartCommand() const = 0;
};

// The battle-server transport as the modes' link; sends nothing once the transport is gone.
class SocketModeTransport : public ModeTransport {
public:
    explicit SocketModeTransport(SocketConnectionService& transport);

    bool Send(const std::string& message) override;
    const StartCommand* LatestStartCommand() const override;

private:
    engine::Ref<SocketConnectionService> transport_;
};

}  // namespace Glimmets::PvP::UI
