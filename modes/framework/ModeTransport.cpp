/*
 * Passes the modes' messages on to the connection service and reads the start message it holds,
 * checking at each call that the service still exists.
 */
#include "modes/framework/ModeTransport.h"

#include "online/transport/SocketConnectionService.h"

namespace Glimmets::PvP::UI {

SocketModeTransport::SocketModeTransport(SocketConnectionService& transport)
    : transport_(&transport) {}

bool SocketModeTransport::Send(const std::string& message) {
    return transport_ && transport_->Send(message, true);
}

const StartCommand* SocketModeTransport::LatestStartCommand() const {
    if (!transport_ || !transport_->LatestStartCommand)
        return nullptr;
    // This points at the command the service holds, not at a copy, so fetch it again rather than
    // keep it.
    return &*transport_->LatestStartCommand;
}

}  // namespace Glimmets::PvP::UI
