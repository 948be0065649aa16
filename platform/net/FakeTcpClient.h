#pragma once

#include "platform/net/FakeLink.h"
#include "platform/net/TcpClient.h"

namespace platform {

// Test double for TcpClient. The test scripts the connect, reads what was sent, and delivers
// chunks or a lost connection, which reach the handlers on a delivery thread of their own.
class FakeTcpClient final : public TcpClient {
public:
    std::error_code Connect(const std::string& host, std::uint16_t port,
                            std::chrono::milliseconds) override {
        return link_.Connect(host, port);
    }
    std::string RemoteEndpoint() const override { return link_.RemoteEndpoint(); }
    bool Send(std::string_view bytes) override { return link_.Record(std::string(bytes)); }
    bool StartReceiving(TcpHandlers handlers) override;
    void Close() override { link_.Close(); }

    // What the next Connect returns; success unless set.
    void SetConnectResult(std::error_code result) { link_.SetConnectResult(result); }
    void Deliver(std::string bytes) { link_.Deliver(std::move(bytes)); }
    void DropConnection(std::string reason) { link_.Drop(std::move(reason)); }
    void WaitDelivered() { link_.WaitDelivered(); }
    std::vector<std::string> Sent() const { return link_.Sent(); }
    bool IsConnected() const { return link_.IsConnected(); }
    bool IsClosed() const { return link_.IsClosed(); }

private:
    FakeLink link_;
};

}  // namespace platform
