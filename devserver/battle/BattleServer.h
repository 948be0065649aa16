#pragma once

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <asio/steady_timer.hpp>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include <spdlog/logger.h>

#include "devserver/ServerState.h"
#include "devserver/Settings.h"
#include "devserver/battle/FaultInjector.h"
#include "devserver/battle/Outbox.h"
#include "devserver/battle/TcpConnection.h"

namespace devserver {

// The battle server's sockets: TCP connections with their authorisation, the UDP socket, the
// keep-alives and the clock of the rooms. Everything runs on one I/O thread; the rooms' state is
// shared with the backend under the state's mutex.
class BattleServer {
public:
    BattleServer(ServerState& state, const Settings& settings, spdlog::logger& log);
    ~BattleServer();

    // Binds both sockets (throws when a port is taken) and starts the I/O thread.
    void Start();
    void Stop();
    std::uint16_t TcpPort() const { return tcpPort_; }
    std::uint16_t UdpPort() const { return udpPort_; }

    // Sends TCP messages from any thread.
    void Deliver(Outbox out);

    // Test hooks; each takes effect before it returns.
    void SetKeepAlivesEnabled(bool enabled) { keepAlives_ = enabled; }
    void SetAuthorizationRefused(bool refused) { refuseAuthorization_ = refused; }
    void SetDatagramDropped(const std::string& tag, bool dropped);
    void SetDatagramDelay(const std::string& tag, std::chrono::milliseconds delay);
    // Closes the user's connection as if it were lost.
    void CloseConnection(int userId);

private:
    struct DatagramRule {
        bool drop = false;
        std::chrono::milliseconds delay{0};
    };

    void Accept();
    // Why a new connection from this address is refused (the limits on unauthorised
    // connections), or null.
    const char* PendingLimitReached(const asio::ip::address& address) const;
    void OnTcpMessage(TcpConnection& connection, std::string text);
    void Authorize(TcpConnection& connection, const std::string& text);
    void OnTcpClosed(TcpConnection& connection);
    void Receive();
    void OnDatagram(const asio::ip::udp::endpoint& sender, std::size_t size);
    void Route(const asio::ip::udp::endpoint& sender, std::span<const std::uint8_t> bytes);
    void KeepAlive();
    void Tick();
    void DeliverNow(const Outbox& out);
    void CloseConnectionNow(int userId);
    void CloseAll();
    void RunOnIo(const std::function<void()>& work);

    ServerState& state_;
    const Settings& settings_;
    spdlog::logger& log_;
    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_;
    asio::ip::udp::socket udp_;
    asio::steady_timer acceptRetry_;
    asio::steady_timer keepAliveTimer_;
    asio::steady_timer tickTimer_;
    std::uint16_t tcpPort_ = 0;
    std::uint16_t udpPort_ = 0;
    std::array<std::uint8_t, 2048> datagram_{};
    asio::ip::udp::endpoint sender_;
    std::vector<asio::ip::udp::endpoint> targets_;
    std::unordered_map<std::uint64_t, std::shared_ptr<TcpConnection>> connections_;
    std::unordered_map<int, std::uint64_t> connectionOfUser_;
    std::map<std::string, DatagramRule, std::less<>> datagramRules_;
    FaultInjector faults_;
    std::uint64_t nextConnectionId_ = 1;
    std::atomic<bool> keepAlives_{true};
    std::atomic<bool> refuseAuthorization_{false};
    std::thread thread_;
};

}  // namespace devserver
