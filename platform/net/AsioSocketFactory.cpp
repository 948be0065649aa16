/*
 * Creates the Asio TCP client, the Asio UDP socket and the thread-based timer, a new object on
 * each call, so that callers depend only on the interfaces.
 */
#include "platform/net/AsioSocketFactory.h"

#include "platform/net/AsioTcpClient.h"
#include "platform/net/AsioUdpSocket.h"
#include "platform/net/ThreadPeriodicTimer.h"

namespace platform {

std::shared_ptr<TcpClient> AsioSocketFactory::CreateTcpClient() {
    return std::make_shared<AsioTcpClient>();
}

std::shared_ptr<UdpSocket> AsioSocketFactory::CreateUdpSocket() {
    return std::make_shared<AsioUdpSocket>();
}

std::shared_ptr<PeriodicTimer> AsioSocketFactory::CreatePeriodicTimer() {
    return std::make_shared<ThreadPeriodicTimer>();
}

}  // namespace platform
