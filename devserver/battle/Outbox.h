#pragma once

#include <string>
#include <vector>

#include "online/protocol/Json.h"

namespace devserver {

// TCP messages (without their TAB) waiting to be sent to users.
struct Outbox {
    struct Message {
        int userId = 0;
        std::string text;
    };
    std::vector<Message> messages;

    void Send(int userId, std::string text) { messages.push_back({userId, std::move(text)}); }
    template <class Record>
    void Send(int userId, const Record& record) {
        Send(userId, Glimmets::Json::Serialize(record));
    }
};

}  // namespace devserver
