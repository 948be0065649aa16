/*
 * Converts between byte vectors and the strings the link keeps. Each datagram becomes exactly one
 * string, so its boundaries survive in both directions.
 */
#include "platform/net/FakeUdpSocket.h"

namespace platform {

bool FakeUdpSocket::Send(std::span<const std::uint8_t> datagram) {
    // Built from a range, not a C string, so zero bytes are kept: the bytes 1, 0, 2 give a string
    // of length 3.
    return link_.Record(std::string(datagram.begin(), datagram.end()));
}

bool FakeUdpSocket::StartReceiving(DatagramHandlers handlers) {
    return link_.Start(
        [onDatagram = std::move(handlers.onDatagram)](const std::string& bytes) {
            if (onDatagram)
                onDatagram(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        },
        std::move(handlers.onLost));
}

void FakeUdpSocket::Deliver(const std::vector<std::uint8_t>& datagram) {
    link_.Deliver(std::string(datagram.begin(), datagram.end()));
}

std::vector<std::vector<std::uint8_t>> FakeUdpSocket::Sent() const {
    std::vector<std::vector<std::uint8_t>> datagrams;
    for (const std::string& bytes : link_.Sent())
        datagrams.emplace_back(bytes.begin(), bytes.end());
    return datagrams;
}

}  // namespace platform
