/*
 * Passes the link's byte strings to onData as views, which are valid only during the call, and
 * skips an empty handler.
 */
#include "platform/net/FakeTcpClient.h"

namespace platform {

bool FakeTcpClient::StartReceiving(TcpHandlers handlers) {
    return link_.Start(
        [onData = std::move(handlers.onData)](const std::string& bytes) {
            if (onData)
                onData(bytes);
        },
        std::move(handlers.onLost));
}

}  // namespace platform
