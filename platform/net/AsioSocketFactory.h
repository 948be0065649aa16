#pragma once

#include "platform/net/SocketFactory.h"

namespace platform {

// The real sockets and timers: Asio TCP and UDP, a timer thread.
class AsioSocketFactory final : public SocketFactory {
public:
    std::shared_ptr<TcpClient> CreateTcpClient() override;
    std::shared_ptr<UdpSocket> CreateUdpSocket() override;
    std::shared_ptr<PeriodicTimer> CreatePeriodicTimer() override;
};

}  // namespace platform
