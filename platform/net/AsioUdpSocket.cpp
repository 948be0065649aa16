/*
 * Adapts a connected UDP socket to the shared core, which owns the socket and the stop state.
 * StartReceiving hands its setup to the core, and from there ReceiveNext keeps one receive
 * pending, starting the next after each datagram. The loop ends when a stop is requested or the
 * core reports the socket lost.
 */
#include "platform/net/AsioUdpSocket.h"

namespace platform {
namespace {

// The largest UDP payload over IPv4 is 65507 bytes, so no datagram is cut short by this buffer.
constexpr std::size_t kMaxDatagramBytes = 65536;

}  // namespace

std::error_code AsioUdpSocket::Connect(const std::string& host, std::uint16_t port,
                                       std::chrono::milliseconds timeout) {
    return core_.Connect(host, port, timeout);
}

bool AsioUdpSocket::Send(std::span<const std::uint8_t> datagram) {
    std::error_code error =
        core_.Send([datagram](asio::ip::udp::socket& socket, std::error_code& error) {
            socket.send(asio::buffer(datagram.data(), datagram.size()), 0, error);
        });
    if (!error)
        return true;
    // Failures caused by a missing connection or by closing are expected, so they are neither
    // logged nor passed to Fail.
    if (error == asio::error::not_connected || core_.StopRequested())
        return false;
    engine::Log::Error("UDP send failed: " + error.message());
    // A refusal only says that an earlier datagram found no listener. The socket stays usable, so
    // the core is not told to fail.
    if (error != asio::error::connection_refused)
        core_.Fail(error.message());
    return false;
}

bool AsioUdpSocket::StartReceiving(DatagramHandlers handlers) {
    return core_.StartReceiving([this, handlers = std::move(handlers)]() mutable {
        // Set here rather than in the caller, so that handlers_ and buffer_ are ready before the
        // first receive and stay on the receive thread.
        handlers_ = std::move(handlers);
        buffer_.resize(kMaxDatagramBytes);
        ReceiveNext();
    });
}

void AsioUdpSocket::Close() {
    core_.Close();
}

void AsioUdpSocket::ReceiveNext() {
    core_.ReceiveSocket().async_receive(asio::buffer(buffer_), [this](const std::error_code& error,
                                                                      std::size_t received) {
        // Comes before the error checks, so that closing the socket is not reported as a loss.
        if (core_.StopRequested())
            return;
        if (error == asio::error::connection_refused) {
            // Nothing listens at the peer yet; later datagrams may still arrive.
            engine::Log::Error("UDP receive failed: " + error.message());
        } else if (auto reason = core_.LostReason(error)) {
            engine::Log::Warning("UDP socket lost: " + *reason);
            RunCatching("UDP lost-socket handler", [&] {
                if (handlers_.onLost)
                    handlers_.onLost(*reason);
            });
            // Leaves without another ReceiveNext, so onLost runs at most once per loop.
            return;
        } else {
            RunCatching("UDP datagram handler", [&] {
                if (handlers_.onDatagram) {
                    // The next receive overwrites buffer_, so the handler gets its own copy of
                    // just the bytes that arrived: 12 received bytes give a vector of 12.
                    handlers_.onDatagram(std::vector<std::uint8_t>(
                        buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(received)));
                }
            });
        }
        // Asked again because the handler may have called Close.
        if (!core_.StopRequested())
            ReceiveNext();
    });
}

}  // namespace platform
