#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace platform {

struct DatagramHandlers {
    std::function<void(std::vector<std::uint8_t> datagram)> onDatagram;
    // Called once when the socket fails; a refused datagram (no listener at the peer yet) is only
    // logged.
    std::function<void(const std::string& reason)> onLost;
};

// A UDP socket connected to one peer, so only that peer's datagrams arrive. The handlers run on
// the socket's receive thread. The socket must not be destroyed from inside one of its handlers.
class UdpSocket {
public:
    virtual ~UdpSocket() = default;

    // Resolves the host to IPv4 and connects from a port the system picks, blocking for at most
    // `timeout`.
    virtual std::error_code Connect(const std::string& host, std::uint16_t port,
                                    std::chrono::milliseconds timeout) = 0;
    // Sends one datagram; safe from any thread.
    virtual bool Send(std::span<const std::uint8_t> datagram) = 0;
    // Starts the receive loop on its own thread; once, after a successful Connect.
    virtual bool StartReceiving(DatagramHandlers handlers) = 0;
    // Stops the receive loop and closes. No handler runs once it has returned (called from a
    // handler: once that handler returns). Safe from any thread, from a handler too, and
    // repeatable.
    virtual void Close() = 0;
};

}  // namespace platform
