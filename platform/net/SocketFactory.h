#pragma once

#include <memory>

#include "platform/net/PeriodicTimer.h"
#include "platform/net/TcpClient.h"
#include "platform/net/UdpSocket.h"

namespace platform {

// Makes the sockets and timers of the battle-server connection, so tests can hand in fakes.
class SocketFactory {
public:
    virtual ~SocketFactory() = default;
    virtual std::shared_ptr<TcpClient> CreateTcpClient() = 0;
    virtual std::shared_ptr<UdpSocket> CreateUdpSocket() = 0;
    virtual std::shared_ptr<PeriodicTimer> CreatePeriodicTimer() = 0;
};

}  // namespace platform
