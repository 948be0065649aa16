/*
 * Sends and receives raw TCP bytes through the shared socket core, which holds the connection, its
 * thread and its locks. Connect comes first, then StartReceiving, whose thread keeps one read
 * armed at a time and passes the data to the handlers.
 */
#include "platform/net/AsioTcpClient.h"

#include <asio/write.hpp>

namespace platform {

std::error_code AsioTcpClient::Connect(const std::string& host, std::uint16_t port,
                                       std::chrono::milliseconds timeout) {
    return core_.Connect(host, port, timeout);
}

std::string AsioTcpClient::RemoteEndpoint() const {
    return core_.RemoteEndpoint();
}

bool AsioTcpClient::Send(std::string_view bytes) {
    std::error_code error =
        core_.Send([bytes](asio::ip::tcp::socket& socket, std::error_code& error) {
            asio::write(socket, asio::buffer(bytes.data(), bytes.size()), error);
        });
    if (!error)
        return true;
    // The core returns not_connected when it is closed or has already failed, so there is nothing
    // new to record; other errors fail the connection, and the read handler then reports the loss.
    if (error != asio::error::not_connected && !core_.StopRequested()) {
        engine::Log::Warning("TCP send failed: " + error.message());
        core_.Fail(error.message());
    }
    return false;
}

bool AsioTcpClient::StartReceiving(TcpHandlers handlers) {
    return core_.StartReceiving([this, handlers = std::move(handlers)]() mutable {
        handlers_ = std::move(handlers);
        ReadNext();
    });
}

void AsioTcpClient::Close() {
    core_.Close();
}

void AsioTcpClient::ReadNext() {
    core_.ReceiveSocket().async_read_some(
        asio::buffer(buffer_), [this](const std::error_code& error, std::size_t read) {
            if (core_.StopRequested())
                return;
            // Also catches a failure recorded by Send, even if this read succeeded.
            if (auto reason = core_.LostReason(error)) {
                engine::Log::Warning("TCP connection lost: " + *reason);
                RunCatching("TCP lost-connection handler", [&] {
                    if (handlers_.onLost)
                        handlers_.onLost(*reason);
                });
                return;
            }
            // The view points into buffer_, which the next read overwrites, so a handler must copy
            // what it keeps.
            RunCatching("TCP data handler", [&] {
                if (handlers_.onData)
                    handlers_.onData(std::string_view(buffer_.data(), read));
            });
            if (!core_.StopRequested())
                ReadNext();
        });
}

}  // namespace platform
