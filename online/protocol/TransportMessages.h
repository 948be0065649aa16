#pragma once

#include <string>

#include "online/protocol/Json.h"

// The messages the battle-server transport itself sends and reads.
namespace Glimmets {

struct AuthCmd {
    std::string c = "auth";
    std::string t;  // the bearer token

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("c", &AuthCmd::c), Json::F("t", &AuthCmd::t));
    }
};

// The battle server's reply to "auth"; code 0 accepts the connection.
struct AuthorizationMessage {
    std::string c = "auth";
    int code = 0;
    std::string message;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("c", &AuthorizationMessage::c),
                               Json::F("code", &AuthorizationMessage::code),
                               Json::F("message", &AuthorizationMessage::message));
    }
};

struct KeepAliveMessage {
    std::string c = "hc";

    static constexpr auto Fields() { return std::make_tuple(Json::F("c", &KeepAliveMessage::c)); }
};

// The farewell sent before an orderly close.
struct BackToStagesMessage {
    std::string c = "bck";

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("c", &BackToStagesMessage::c));
    }
};

struct LoginResp {
    std::string token;

    static constexpr auto Fields() { return std::make_tuple(Json::F("token", &LoginResp::token)); }
};

}  // namespace Glimmets
