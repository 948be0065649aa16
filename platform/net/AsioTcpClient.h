#pragma once

#include <asio/ip/tcp.hpp>

#include <array>

#include "platform/net/AsioSocketCore.h"
#include "platform/net/TcpClient.h"

namespace platform {

// TcpClient on standalone Asio: reads of up to 4096 bytes on the receive thread.
class AsioTcpClient final : public TcpClient {
public:
    std::error_code Connect(const std::string& host, std::uint16_t port,
                            std::chrono::milliseconds timeout) override;
    std::string RemoteEndpoint() const override;
    bool Send(std::string_view bytes) override;
    bool StartReceiving(TcpHandlers handlers) override;
    void Close() override;

private:
    void ReadNext();

    AsioSocketCore<asio::ip::tcp> core_;
    // Receive thread only.
    TcpHandlers handlers_;
    std::array<char, 4096> buffer_;
};

}  // namespace platform
