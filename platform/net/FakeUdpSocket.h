#pragma once

#include "platform/net/FakeLink.h"
#include "platform/net/UdpSocket.h"

namespace platform {

// Test double for UdpSocket. The test scripts the connect, reads the datagrams sent, and
// delivers datagrams or a failure, which reach the handlers on a delivery thread of their own.
class FakeUdpSocket final : public UdpSocket {
public:
    std::error_code Connect(const std::string& host, std::uint16_t port,
                            std::chrono::milliseconds) override {
        return link_.Connect(host, port);
    }
    bool Send(std::span<const std::uint8_t> datagram) override;
    bool StartReceiving(DatagramHandlers handlers) override;
    void Close() override { link_.Close(); }

    // What the next Connect returns; success unless set.
    void SetConnectResult(std::error_code result) { link_.SetConnectResult(result); }
    std::string RemoteEndpoint() const { return link_.RemoteEndpoint(); }
    void Deliver(const std::vector<std::uint8_t>& datagram);
    void DropSocket(std::string reason) { link_.Drop(std::move(reason)); }
    void WaitDelivered() { link_.WaitDelivered(); }
    std::vector<std::vector<std::uint8_t>> Sent() const;
    bool IsConnected() const { return link_.IsConnected(); }
    bool IsClosed() const { return link_.IsClosed(); }

private:
    FakeLink link_;
};

}  // namespace platform
