/*
 * Joins a TCP client, whose bytes are cut into messages, and a UDP socket under one lifetime. Open
 * comes first; StartUdp then sends the hello and starts the datagram loop, after which
 * RepeatUnansweredHello can act. The mutex guards the loss flag, the hello and its repeat count,
 * and is released before sending or calling a handler.
 */
#include "online/transport/SocketConnection.h"

#include "engine/Log.h"

namespace Glimmets {
namespace {

// A frozen or ended battle sends nothing that would answer the hello.
constexpr int kMaxHelloRepeats = 4;

}  // namespace

SocketConnection::SocketConnection(platform::SocketFactory& factory, Handlers handlers)
    : handlers_(std::move(handlers)),
      tcp_(factory.CreateTcpClient()),
      udp_(factory.CreateUdpSocket()) {}

SocketConnection::~SocketConnection() {
    Close();
}

std::error_code SocketConnection::Open(const std::string& host, std::uint16_t tcpPort,
                                       std::uint16_t udpPort, std::chrono::milliseconds timeout) {
    if (auto error = tcp_->Connect(host, tcpPort, timeout))
        return error;
    if (auto error = udp_->Connect(host, udpPort, timeout))
        return error;
    // Receiving starts only after both sockets are connected, so a failed Open delivers no
    // messages.
    tcp_->StartReceiving({[this](std::string_view bytes) { OnData(bytes); },
                          [this](const std::string& reason) { Lost(reason); }});
    return {};
}

std::string SocketConnection::RemoteEndpoint() const {
    return tcp_->RemoteEndpoint();
}

void SocketConnection::OnData(std::string_view bytes) {
    bool fits = framer_.Feed(bytes, [this](std::string&& message) {
        if (handlers_.onMessage)
            handlers_.onMessage(std::move(message));
    });
    if (!fits)
        Lost("a message longer than 1 MiB without its end");
}

// Both an oversized message and the TCP client can report a loss; the flag lets only the first
// through. The handler runs outside the lock because std::mutex is not recursive and the handler
// may call back into this object.
void SocketConnection::Lost(const std::string& reason) {
    {
        std::lock_guard lock(mutex_);
        if (lost_)
            return;
        lost_ = true;
    }
    if (handlers_.onLost)
        handlers_.onLost(reason);
}

bool SocketConnection::Send(std::string_view message) {
    std::string framed;
    framed.reserve(message.size() + 1);
    framed.append(message);
    framed.push_back('\t');
    return tcp_->Send(framed);
}

bool SocketConnection::SendDatagram(std::span<const std::uint8_t> datagram) {
    return udp_->Send(datagram);
}

bool SocketConnection::StartUdp(std::span<const std::uint8_t> hello) {
    bool startLoop = false;
    {
        std::lock_guard lock(mutex_);
        if (lost_)
            return false;
        // Set under the lock, so of two simultaneous callers only one starts the loop.
        startLoop = !udpReceiving_;
        udpReceiving_ = true;
        hello_.assign(hello.begin(), hello.end());
        helloRepeats_ = 0;
        // Cleared before the hello is sent; clearing it afterwards could erase the mark of a quick
        // answer.
        heardSinceHello_ = false;
    }
    bool sent = udp_->Send(hello);
    if (startLoop)
        udp_->StartReceiving({[this](std::vector<std::uint8_t> datagram) {
                                  // Any datagram counts as an answer, whatever it contains.
                                  heardSinceHello_ = true;
                                  if (handlers_.onDatagram)
                                      handlers_.onDatagram(std::move(datagram));
                              },
                              [](const std::string& reason) {
                                  engine::Log::Error("UDP receive failed: " + reason);
                              }});
    return sent;
}

bool SocketConnection::RepeatUnansweredHello() {
    std::vector<std::uint8_t> hello;
    {
        std::lock_guard lock(mutex_);
        if (lost_ || !udpReceiving_ || heardSinceHello_ || helloRepeats_ >= kMaxHelloRepeats)
            return false;
        // The count goes up even if the send fails. Counts 0 to 3 pass the test, so a fifth repeat
        // is refused until StartUdp sets a new hello.
        ++helloRepeats_;
        // Copied so that sending needs no lock while StartUdp may replace the stored hello.
        hello = hello_;
    }
    return udp_->Send(hello);
}

void SocketConnection::Close() {
    tcp_->Close();
    udp_->Close();
}

}  // namespace Glimmets
