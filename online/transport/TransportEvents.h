#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/events/Event.h"
#include "online/protocol/SocketRoomInfo.h"

namespace Glimmets {

// Fired on the TCP receiving thread after each accepted authorisation.
class SocketConnectedEvent : public Event<SocketRoomInfo, SocketConnectedEvent> {};
// Fired on the main thread when the connection is lost or refused.
class SocketDisconnectedEvent : public Event<bool, SocketDisconnectedEvent> {};
// Every whole message, keep-alives included, on the TCP receiving thread.
class SocketMessageReceivedEvent : public Event<std::string, SocketMessageReceivedEvent> {};
// Every datagram, on the UDP receiving thread.
class UdpMessageReceivedEvent : public Event<std::vector<std::uint8_t>, UdpMessageReceivedEvent> {};
// Declared for the in-battle sync; nothing fires it.
class SocketReconnectedEvent : public Event<bool, SocketReconnectedEvent> {};

}  // namespace Glimmets
