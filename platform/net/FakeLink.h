#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "platform/WorkerThread.h"

namespace platform {

// The connection life shared by the fake TCP client and the fake UDP socket: a scripted connect,
// recorded sends, and deliveries from the test on a thread of their own, as the real receive
// loop delivers. Payloads are kept as byte strings.
class FakeLink {
public:
    using DataHandler = std::function<void(const std::string& bytes)>;
    using LostHandler = std::function<void(const std::string& reason)>;

    FakeLink() = default;
    ~FakeLink();
    FakeLink(const FakeLink&) = delete;
    FakeLink& operator=(const FakeLink&) = delete;

    void SetConnectResult(std::error_code result);
    std::error_code Connect(const std::string& host, std::uint16_t port);
    std::string RemoteEndpoint() const;
    bool Record(std::string bytes);
    bool Start(DataHandler onData, LostHandler onLost);
    void Close();

    void Deliver(std::string bytes);
    void Drop(std::string reason);
    // Blocks until every delivery posted so far has been handled. Not from a handler.
    void WaitDelivered();
    std::vector<std::string> Sent() const;
    bool IsConnected() const;
    bool IsClosed() const;

private:
    // Runs `deliver` on the delivery thread while receiving and not closed.
    void Post(std::function<void()> deliver);

    mutable std::mutex mutex_;
    std::error_code connectResult_;
    std::string remote_;
    bool connected_ = false;
    bool receiving_ = false;
    bool closed_ = false;
    bool lost_ = false;
    std::vector<std::string> sent_;
    DataHandler onData_;  // set once, before receiving_
    LostHandler onLost_;
    WorkerThread delivery_;
};

}  // namespace platform
