#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "online/transport/MessageFramer.h"
#include "platform/net/SocketFactory.h"

namespace Glimmets {

// One connection to the battle server: its TCP client, UDP socket and framing buffer. A new
// connect makes a new one, so nothing of an old connection reaches a new one.
class SocketConnection {
public:
    struct Handlers {
        // A whole message, on the TCP receiving thread.
        std::function<void(std::string&&)> onMessage;
        // A datagram, on the UDP receiving thread.
        std::function<void(std::vector<std::uint8_t>)> onDatagram;
        // The connection ended: closed by the server, failed, or a message over the limit. Once.
        std::function<void(const std::string& reason)> onLost;
    };

    SocketConnection(platform::SocketFactory& factory, Handlers handlers);
    ~SocketConnection();
    SocketConnection(const SocketConnection&) = delete;
    SocketConnection& operator=(const SocketConnection&) = delete;

    // Blocking: connects TCP to host:tcpPort and UDP to host:udpPort and starts receiving TCP.
    std::error_code Open(const std::string& host, std::uint16_t tcpPort, std::uint16_t udpPort,
                         std::chrono::milliseconds timeout);
    std::string RemoteEndpoint() const;
    // The message followed by one TAB, written whole.
    bool Send(std::string_view message);
    bool SendDatagram(std::span<const std::uint8_t> datagram);
    // Sends the hello; the first call also starts the one UDP receive loop.
    bool StartUdp(std::span<const std::uint8_t> hello);
    // Sends the latest hello again while no datagram has come since it, at most four times: the
    // server places this client's datagrams by the hello, and a lost one would leave them all
    // unplaced. Any thread.
    bool RepeatUnansweredHello();
    // Stops both receive loops and closes both sockets; no handler runs once it has returned.
    void Close();

private:
    void OnData(std::string_view bytes);
    void Lost(const std::string& reason);

    Handlers handlers_;
    std::shared_ptr<platform::TcpClient> tcp_;
    std::shared_ptr<platform::UdpSocket> udp_;
    MessageFramer framer_;  // receiving thread only
    std::mutex mutex_;
    bool udpReceiving_ = false;
    bool lost_ = false;
    std::vector<std::uint8_t> hello_;  // the latest, under the mutex
    int helloRepeats_ = 0;             // of the latest, under the mutex
    std::atomic<bool> heardSinceHello_{false};
};

}  // namespace Glimmets
