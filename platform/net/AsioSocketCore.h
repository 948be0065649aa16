#pragma once

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "platform/RunCatching.h"

namespace platform {

// The connection life shared by the Asio TCP and UDP sockets: a connect bounded by a time-out,
// sends under one lock, a receive thread running the socket's asynchronous reads, and a close
// that is safe from any thread.
//
// Connect changes the socket before any other thread uses it. Afterwards the receive thread owns
// the asynchronous reads, senders write synchronously under the send lock, and both only read
// the socket object. Stopping the context ends the receive thread however its read stands;
// shutting the socket down wakes a sender blocked by a full buffer; the socket is closed only
// once no read and no send can run. Lock order: sendMutex_, then stateMutex_.
template <typename Protocol>
class AsioSocketCore {
public:
    using Socket = typename Protocol::socket;

    AsioSocketCore() = default;
    ~AsioSocketCore() { Close(); }
    AsioSocketCore(const AsioSocketCore&) = delete;
    AsioSocketCore& operator=(const AsioSocketCore&) = delete;

    std::error_code Connect(const std::string& host, std::uint16_t port,
                            std::chrono::milliseconds timeout) {
        std::lock_guard lock(stateMutex_);
        if (stopRequested_)
            return asio::error::operation_aborted;
        if (connectStarted_)
            return asio::error::already_started;
        connectStarted_ = true;
        resolver_.async_resolve(Protocol::v4(), host, std::to_string(port),
                                [this](const std::error_code& error,
                                       typename Protocol::resolver::results_type endpoints) {
                                    if (error) {
                                        connectResult_ = error;
                                        return;
                                    }
                                    asio::async_connect(
                                        socket_, endpoints,
                                        [this](const std::error_code& error,
                                               const typename Protocol::endpoint& endpoint) {
                                            connectResult_ = error;
                                            remote_ = endpoint.address().to_string() + ":" +
                                                      std::to_string(endpoint.port());
                                        });
                                });
        io_.run_for(timeout);
        if (!connectResult_) {
            // The handlers left pending are never run: the context only runs again to receive.
            std::error_code ignored;
            resolver_.cancel();
            socket_.close(ignored);
            return stopRequested_ ? asio::error::operation_aborted : asio::error::timed_out;
        }
        if (!*connectResult_)
            open_ = true;
        return *connectResult_;
    }

    std::string RemoteEndpoint() const {
        std::lock_guard lock(stateMutex_);
        return open_ ? remote_ : std::string();
    }

    // Runs `write(socket, error)` under the send lock while the socket is open and not failed.
    template <typename Write>
    std::error_code Send(Write&& write) {
        std::lock_guard lock(sendMutex_);
        if (!open_ || failed_)
            return asio::error::not_connected;
        std::error_code error;
        write(socket_, error);
        return error;
    }

    // Starts the receive thread: it runs `startRead`, which arms the first read, then the
    // context until Close. Once, while connected and not closing.
    bool StartReceiving(std::function<void()> startRead) {
        std::lock_guard lock(threadMutex_);
        if (stopRequested_ || !open_ || receiverStarted_)
            return false;
        receiverStarted_ = true;
        receiver_ = std::thread([this, startRead = std::move(startRead)] {
            io_.restart();
            if (stopRequested_)
                return;  // a stop before the restart would be lost
            RunCatching("Socket receive loop", [&] {
                startRead();
                io_.run();
            });
        });
        return true;
    }

    // Records why the connection failed and cancels the pending read, so the receive thread
    // reports the loss; later sends fail.
    void Fail(std::string reason) {
        {
            std::lock_guard lock(stateMutex_);
            FailLocked(std::move(reason));
        }
        asio::post(io_, [this] {
            std::error_code ignored;
            socket_.cancel(ignored);
        });
    }

    // For the read handlers: why the connection is lost, if it is (a recorded failure, else
    // `error`). A lost connection stays failed.
    std::optional<std::string> LostReason(const std::error_code& error) {
        std::lock_guard lock(stateMutex_);
        if (error)
            FailLocked(error == asio::error::eof ? "closed by the peer" : error.message());
        return failure_;
    }

    bool StopRequested() const { return stopRequested_; }

    // For the read handlers, which run on the receive thread.
    Socket& ReceiveSocket() { return socket_; }

    void Close() {
        stopRequested_ = true;
        io_.stop();
        {
            std::lock_guard lock(stateMutex_);
            std::error_code ignored;
            if (open_)
                socket_.shutdown(Socket::shutdown_both, ignored);
        }
        JoinReceiver();
        std::lock_guard send(sendMutex_);
        std::lock_guard state(stateMutex_);
        if (open_.exchange(false)) {
            std::error_code ignored;
            socket_.close(ignored);
        }
    }

private:
    void FailLocked(std::string reason) {
        if (!failure_)
            failure_ = std::move(reason);
        failed_ = true;
    }

    // Joins the receive thread unless this is it (Close from a handler); the owner's later Close
    // or the destructor joins it then.
    void JoinReceiver() {
        std::thread receiver;
        {
            std::lock_guard lock(threadMutex_);
            if (!receiver_.joinable() || receiver_.get_id() == std::this_thread::get_id())
                return;
            receiver = std::move(receiver_);
        }
        receiver.join();
    }

    asio::io_context io_;
    Socket socket_{io_};
    typename Protocol::resolver resolver_{io_};
    mutable std::mutex stateMutex_;
    std::mutex sendMutex_;
    std::mutex threadMutex_;
    std::atomic<bool> open_{false};
    std::atomic<bool> stopRequested_{false};
    std::atomic<bool> failed_{false};
    bool connectStarted_ = false;                   // stateMutex_
    std::optional<std::error_code> connectResult_;  // stateMutex_
    std::string remote_;                            // stateMutex_
    std::optional<std::string> failure_;            // stateMutex_
    bool receiverStarted_ = false;                  // threadMutex_
    std::thread receiver_;                          // threadMutex_
};

}  // namespace platform
