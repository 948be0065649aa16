// A UDP datagram as the battle sync and the battle server read it; one that is accepted must
// encode again to a datagram that reads back the same.
#include <cstdlib>
#include <span>

#include "online/protocol/Datagrams.h"

using namespace Glimmets;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Datagrams::Decoded decoded = Datagrams::Decode(std::span(data, size));
    if (!decoded.datagram) {
        if (decoded.error.empty())
            std::abort();
        return 0;
    }
    const Datagrams::Bytes encoded =
        std::visit([](const auto& d) { return Datagrams::Encode(d); }, *decoded.datagram);
    const Datagrams::Decoded again = Datagrams::Decode(encoded);
    if (!again.datagram || again.datagram->index() != decoded.datagram->index())
        std::abort();
    const Datagrams::Bytes twice =
        std::visit([](const auto& d) { return Datagrams::Encode(d); }, *again.datagram);
    if (twice != encoded)
        std::abort();
    return 0;
}
