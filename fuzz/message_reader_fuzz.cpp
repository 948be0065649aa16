// The battle server's TCP stream as the client reads it: the framer cuts the bytes into
// messages, each read as every record the transport, the waiting room, the sync and the modes
// read from the server.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzReaders.h"
#include "online/protocol/SocketCommands.h"
#include "online/protocol/TransportMessages.h"
#include "online/transport/MessageFramer.h"

using namespace Glimmets;

namespace {

void ReadMessage(const std::string& message) {
    Fuzz::ParseEach<SocketCommand, AuthorizationMessage, KeepAliveMessage, JoinCommand,
                    StartCommand, ScoreboardCommand, PresenceInfoCommand, UserGainCommand,
                    RoomInfoCommand, GlimmetDeathMessage, KillCommand, NewRoundCommand,
                    WantedTargetCommand>(message);
}

// What the framer must hand over: every piece before a TAB, in order.
std::vector<std::string> Expected(std::string_view stream) {
    std::vector<std::string> messages;
    for (std::size_t tab; (tab = stream.find('\t')) != std::string_view::npos;) {
        messages.emplace_back(stream.substr(0, tab));
        stream.remove_prefix(tab + 1);
    }
    return messages;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view stream = Fuzz::Text(data, size);
    MessageFramer framer;
    std::vector<std::string> messages;
    // Reads of 1, 2, 3 … bytes, as a socket may deliver them.
    std::size_t offset = 0;
    for (std::size_t chunk = 1; offset < stream.size(); ++chunk) {
        const std::size_t length = std::min(chunk, stream.size() - offset);
        if (!framer.Feed(stream.substr(offset, length),
                         [&](std::string&& message) { messages.push_back(std::move(message)); }))
            std::abort();  // far below the message limit
        offset += length;
    }
    if (messages != Expected(stream))
        std::abort();
    for (const std::string& message : messages)
        ReadMessage(message);
    return 0;
}
