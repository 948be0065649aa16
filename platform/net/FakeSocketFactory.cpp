/*
 * Builds each fake, keeps a shared pointer to it and returns the same object, so a test drives the
 * very instance its caller uses. The lists only grow, so the fakes live at least as long as the
 * factory. One mutex guards the lists and the TCP setup.
 */
#include "platform/net/FakeSocketFactory.h"

namespace platform {

std::shared_ptr<TcpClient> FakeSocketFactory::CreateTcpClient() {
    auto client = std::make_shared<FakeTcpClient>();
    std::lock_guard lock(mutex_);
    // The setup runs with mutex_ held, so it must not call back into this factory, or it would
    // deadlock.
    if (tcpSetup_)
        tcpSetup_(*client);
    tcpClients_.push_back(client);
    return client;
}

std::shared_ptr<UdpSocket> FakeSocketFactory::CreateUdpSocket() {
    auto socket = std::make_shared<FakeUdpSocket>();
    std::lock_guard lock(mutex_);
    udpSockets_.push_back(socket);
    return socket;
}

std::shared_ptr<PeriodicTimer> FakeSocketFactory::CreatePeriodicTimer() {
    auto timer = std::make_shared<FakePeriodicTimer>();
    std::lock_guard lock(mutex_);
    timers_.push_back(timer);
    return timer;
}

void FakeSocketFactory::SetTcpSetup(std::function<void(FakeTcpClient&)> setup) {
    std::lock_guard lock(mutex_);
    tcpSetup_ = std::move(setup);
}

std::vector<std::shared_ptr<FakeTcpClient>> FakeSocketFactory::TcpClients() const {
    std::lock_guard lock(mutex_);
    // The list is a snapshot that misses clients made later, but its pointers lead to the live
    // clients.
    return tcpClients_;
}

std::vector<std::shared_ptr<FakeUdpSocket>> FakeSocketFactory::UdpSockets() const {
    std::lock_guard lock(mutex_);
    return udpSockets_;
}

std::vector<std::shared_ptr<FakePeriodicTimer>> FakeSocketFactory::Timers() const {
    std::lock_guard lock(mutex_);
    return timers_;
}

}  // namespace platform
