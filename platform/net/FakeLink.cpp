/*
 * Models a connection with four flags under one mutex, while a worker thread runs the handlers.
 * Connect must succeed before Record or Start is accepted, and deliveries reach the handlers only
 * after Start. Handlers run without the mutex held, so they may call back into the link.
 */
#include "platform/net/FakeLink.h"

namespace platform {

FakeLink::~FakeLink() {
    // Waits for a running delivery while the members it uses still exist.
    Close();
}

void FakeLink::SetConnectResult(std::error_code result) {
    std::lock_guard lock(mutex_);
    connectResult_ = result;
}

std::error_code FakeLink::Connect(const std::string& host, std::uint16_t port) {
    std::lock_guard lock(mutex_);
    if (closed_)
        return std::make_error_code(std::errc::operation_canceled);
    if (connected_)
        return std::make_error_code(std::errc::already_connected);
    remote_ = host + ":" + std::to_string(port);
    // A scripted error leaves connected_ false, so Connect can be tried again on the same link.
    connected_ = !connectResult_;
    return connectResult_;
}

std::string FakeLink::RemoteEndpoint() const {
    std::lock_guard lock(mutex_);
    // connected_ is not cleared by Close or Drop, so the endpoint stays readable after either.
    return connected_ ? remote_ : std::string();
}

bool FakeLink::Record(std::string bytes) {
    std::lock_guard lock(mutex_);
    if (!connected_ || closed_ || lost_)
        return false;
    sent_.push_back(std::move(bytes));
    return true;
}

bool FakeLink::Start(DataHandler onData, LostHandler onLost) {
    std::lock_guard lock(mutex_);
    if (!connected_ || closed_ || receiving_)
        return false;
    onData_ = std::move(onData);
    onLost_ = std::move(onLost);
    receiving_ = true;
    return true;
}

void FakeLink::Close() {
    {
        std::lock_guard lock(mutex_);
        // Set before the wait, so deliveries still queued are skipped when their turn comes. A
        // handler calling Close must not wait, since it would be waiting for itself.
        closed_ = true;
    }
    // Like the real sockets: once Close returns, no handler is running or will run.
    if (!delivery_.IsCurrentThread())
        delivery_.WaitIdle();
}

void FakeLink::Post(std::function<void()> deliver) {
    delivery_.Post([this, deliver = std::move(deliver)] {
        {
            std::lock_guard lock(mutex_);
            // The flags are read when the delivery runs, not when it is posted: data whose turn
            // comes before Start is discarded, not kept for later.
            if (!receiving_ || closed_ || lost_)
                return;
        }
        deliver();
    });
}

void FakeLink::Deliver(std::string bytes) {
    Post([this, bytes = std::move(bytes)] {
        if (onData_)
            onData_(bytes);
    });
}

void FakeLink::Drop(std::string reason) {
    Post([this, reason = std::move(reason)] {
        {
            std::lock_guard lock(mutex_);
            // Set before the handler runs, so a Record from inside it is refused. Deliveries and
            // drops queued behind this one are skipped, which keeps onLost_ to a single call.
            lost_ = true;
        }
        if (onLost_)
            onLost_(reason);
    });
}

void FakeLink::WaitDelivered() {
    delivery_.WaitIdle();
}

std::vector<std::string> FakeLink::Sent() const {
    std::lock_guard lock(mutex_);
    return sent_;
}

bool FakeLink::IsConnected() const {
    std::lock_guard lock(mutex_);
    return connected_ && !closed_ && !lost_;
}

bool FakeLink::IsClosed() const {
    std::lock_guard lock(mutex_);
    return closed_;
}

}  // namespace platform
