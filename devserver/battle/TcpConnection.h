#pragma once

#include <array>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include <spdlog/logger.h>

#include "devserver/battle/ConnectionLimits.h"
#include "devserver/battle/TabFramer.h"

namespace devserver {

// One client's TCP connection: reads TAB-framed messages and writes queued ones in order.
// Used on the battle server's I/O thread only.
class TcpConnection : public std::enable_shared_from_this<TcpConnection> {
public:
    using MessageHandler = std::function<void(TcpConnection&, std::string)>;
    using CloseHandler = std::function<void(TcpConnection&)>;

    // A connection whose writes wait beyond this is not reading and is closed.
    static constexpr std::size_t kMaxQueuedBytes = 8 << 20;

    TcpConnection(asio::ip::tcp::socket socket, std::uint64_t id, const ConnectionLimits& limits,
                  MessageHandler onMessage, CloseHandler onClose, spdlog::logger& log);

    // Reads, and closes the connection unless it authorises within the limits' time.
    void Start();
    // Queues a message; its TAB is added here.
    void Send(const std::string& text);
    // Closes once every queued message is written.
    void CloseAfterSending();
    // Closes at once; the close handler runs once.
    void Close();

    std::uint64_t Id() const { return id_; }
    int UserId() const { return userId_; }
    bool Closed() const { return closed_; }
    // Authorised: lifts the deadline and the bound on bytes before "auth".
    void SetUserId(int userId);
    const asio::ip::address& Address() const { return address_; }

private:
    void Read();
    void WriteNext();

    asio::ip::tcp::socket socket_;
    std::uint64_t id_;
    int userId_ = 0;  // 0 until authorised
    asio::ip::address address_;
    MessageHandler onMessage_;
    CloseHandler onClose_;
    spdlog::logger& log_;
    asio::steady_timer authDeadline_;
    double authSeconds_;
    TabFramer framer_;
    std::array<char, 4096> buffer_{};
    std::deque<std::string> queue_;
    std::size_t queuedBytes_ = 0;
    bool writing_ = false;
    bool closeWhenSent_ = false;
    bool closed_ = false;
};

}  // namespace devserver
