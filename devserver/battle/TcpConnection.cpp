/*
 * Runs one client socket as two chains of asynchronous operations. Start arms the authorisation
 * timer and begins the read chain, in which Read passes framed messages to onMessage_ and then
 * issues the next Read. Send feeds the write chain, which WriteNext keeps to one write at a time.
 * Pending callbacks hold a shared pointer to the connection, so it outlives them, and it must
 * already be owned by a shared_ptr when Start is called.
 */
#include "devserver/battle/TcpConnection.h"

#include <asio/write.hpp>

namespace devserver {

TcpConnection::TcpConnection(asio::ip::tcp::socket socket, std::uint64_t id,
                             const ConnectionLimits& limits, MessageHandler onMessage,
                             CloseHandler onClose, spdlog::logger& log)
    : socket_(std::move(socket)),
      id_(id),
      onMessage_(std::move(onMessage)),
      onClose_(std::move(onClose)),
      log_(log),
      authDeadline_(socket_.get_executor()),
      authSeconds_(limits.authSeconds) {
    asio::error_code error;
    // With an error code, a peer that has already gone does not throw here; the address is then a
    // default one.
    address_ = socket_.remote_endpoint(error).address();
    framer_.SetLimit(limits.bytesBeforeAuth);
}

void TcpConnection::Start() {
    authDeadline_.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(authSeconds_)));
    authDeadline_.async_wait([self = shared_from_this()](asio::error_code error) {
        // Cancelling ends the wait with an error, but an expiry already queued still arrives
        // without one, so the state is checked too.
        if (error || self->closed_ || self->userId_ != 0)
            return;
        self->log_.warn("Closed connection {}: no authorisation within {} s", self->id_,
                        self->authSeconds_);
        self->Close();
    });
    Read();
}

void TcpConnection::SetUserId(int userId) {
    userId_ = userId;
    authDeadline_.cancel();
    framer_.SetLimit(TabFramer::kMaxMessageBytes);
}

void TcpConnection::Read() {
    socket_.async_read_some(asio::buffer(buffer_), [self = shared_from_this()](
                                                       asio::error_code error, std::size_t size) {
        if (error || self->closed_)
            return self->Close();
        std::vector<std::string> messages;
        if (!self->framer_.Feed({self->buffer_.data(), size}, messages)) {
            self->log_.warn("Closed connection {}: a message over {} bytes without a TAB",
                            self->id_, self->framer_.Limit());
            return self->Close();
        }
        for (auto& message : messages) {
            // A handler may close the connection, and the messages left from the same read are
            // then dropped.
            if (self->closed_)
                return;
            self->onMessage_(*self, std::move(message));
        }
        if (!self->closed_)
            self->Read();
    });
}

void TcpConnection::Send(const std::string& text) {
    if (closed_ || closeWhenSent_)
        return;
    // The extra byte is the TAB, so this matches the size WriteNext subtracts later.
    queuedBytes_ += text.size() + 1;
    if (queuedBytes_ > kMaxQueuedBytes) {
        log_.warn("Closed connection {}: it reads none of its messages", id_);
        return Close();
    }
    queue_.push_back(text + '\t');
    if (!writing_)
        WriteNext();
}

void TcpConnection::CloseAfterSending() {
    closeWhenSent_ = true;
    if (!writing_)
        Close();
}

void TcpConnection::WriteNext() {
    if (queue_.empty()) {
        writing_ = false;
        if (closeWhenSent_)
            Close();
        return;
    }
    writing_ = true;
    // The buffer only refers to the string, so it stays at the front until the write completes;
    // push_back on a deque leaves it in place.
    asio::async_write(socket_, asio::buffer(queue_.front()),
                      [self = shared_from_this()](asio::error_code error, std::size_t) {
                          self->queuedBytes_ -= self->queue_.front().size();
                          self->queue_.pop_front();
                          if (error)
                              return self->Close();
                          self->WriteNext();
                      });
}

void TcpConnection::Close() {
    if (closed_)
        return;
    // Set before onClose_ runs, so a handler that calls Close again returns at once.
    closed_ = true;
    authDeadline_.cancel();
    asio::error_code ignored;
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
    onClose_(*this);
}

}  // namespace devserver
