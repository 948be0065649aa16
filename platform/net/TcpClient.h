#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

struct TcpHandlers {
    // Bytes as they arrived; one message may span several chunks and a chunk may hold several.
    std::function<void(std::string_view bytes)> onData;
    // Called once when the server closes the connection or it fails.
    std::function<void(const std::string& reason)> onLost;
};

// A TCP client for one connection; a new attempt takes a new client. The handlers run on the
// client's receive thread. The client must not be destroyed from inside one of its handlers.
class TcpClient {
public:
    virtual ~TcpClient() = default;

    // Resolves the host to IPv4 and connects, blocking for at most `timeout`: call it off the main
    // thread.
    virtual std::error_code Connect(const std::string& host, std::uint16_t port,
                                    std::chrono::milliseconds timeout) = 0;
    // "address:port" of the server once connected.
    virtual std::string RemoteEndpoint() const = 0;
    // Writes every byte under one lock, so concurrent messages never interleave; safe from any
    // thread. False when not connected or when the write failed, which is logged and reported to
    // onLost.
    virtual bool Send(std::string_view bytes) = 0;
    // Starts the receive loop on its own thread; once, after a successful Connect.
    virtual bool StartReceiving(TcpHandlers handlers) = 0;
    // Stops the receive loop, shuts the connection down and closes it. No handler runs once it has
    // returned (called from a handler: once that handler returns). Safe from any thread, from a
    // handler too, and more than once.
    virtual void Close() = 0;
};

}  // namespace platform
