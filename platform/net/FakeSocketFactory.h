#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "platform/net/FakePeriodicTimer.h"
#include "platform/net/FakeTcpClient.h"
#include "platform/net/FakeUdpSocket.h"
#include "platform/net/SocketFactory.h"

namespace platform {

// Hands out fakes and keeps them, in creation order, for the test to drive. Creation is safe from
// any thread.
class FakeSocketFactory final : public SocketFactory {
public:
    std::shared_ptr<TcpClient> CreateTcpClient() override;
    std::shared_ptr<UdpSocket> CreateUdpSocket() override;
    std::shared_ptr<PeriodicTimer> CreatePeriodicTimer() override;

    // Runs on every TCP client as it is made, before the caller sees it (to script its connect).
    void SetTcpSetup(std::function<void(FakeTcpClient&)> setup);

    std::vector<std::shared_ptr<FakeTcpClient>> TcpClients() const;
    std::vector<std::shared_ptr<FakeUdpSocket>> UdpSockets() const;
    std::vector<std::shared_ptr<FakePeriodicTimer>> Timers() const;

private:
    mutable std::mutex mutex_;
    std::function<void(FakeTcpClient&)> tcpSetup_;
    std::vector<std::shared_ptr<FakeTcpClient>> tcpClients_;
    std::vector<std::shared_ptr<FakeUdpSocket>> udpSockets_;
    std::vector<std::shared_ptr<FakePeriodicTimer>> timers_;
};

}  // namespace platform
