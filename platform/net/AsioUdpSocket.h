#pragma once

#include <asio/ip/udp.hpp>

#include "platform/net/AsioSocketCore.h"
#include "platform/net/UdpSocket.h"

namespace platform {

// UdpSocket on standalone Asio: a connected socket, receiving on the receive thread.
class AsioUdpSocket final : public UdpSocket {
public:
    std::error_code Connect(const std::string& host, std::uint16_t port,
                            std::chrono::milliseconds timeout) override;
    bool Send(std::span<const std::uint8_t> datagram) override;
    bool StartReceiving(DatagramHandlers handlers) override;
    void Close() override;

private:
    void ReceiveNext();

    AsioSocketCore<asio::ip::udp> core_;
    // Receive thread only.
    DatagramHandlers handlers_;
    std::vector<std::uint8_t> buffer_;
};

}  // namespace platform
