#pragma once

#include <string>

#include "online/protocol/Json.h"

namespace Glimmets {

// The reply of "/v1/battle/start": the battle server to connect to and the room to join.
struct SocketRoomInfo {
    std::string host;
    std::string port;  // the TCP port as decimal text
    int roomId = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("host", &SocketRoomInfo::host),
                               Json::F("port", &SocketRoomInfo::port),
                               Json::F("roomId", &SocketRoomInfo::roomId));
    }
};

}  // namespace Glimmets
