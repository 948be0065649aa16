// The local battle server's reading of a client's TCP stream: the framer cuts it into messages,
// each handled as the server handles an authorised user's message, with the clock stepping a
// quarter second between messages. The user shares a Duel room with a second, ready player.
#include <spdlog/sinks/null_sink.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FuzzReaders.h"
#include "content/paths/ContentFolder.h"
#include "devserver/backend/Store.h"
#include "devserver/battle/Outbox.h"
#include "devserver/battle/RoomRegistry.h"
#include "devserver/battle/TabFramer.h"
#include "devserver/content/Content.h"
#include "online/protocol/GameModeType.h"

using namespace devserver;

namespace {

constexpr auto kStep = std::chrono::milliseconds(250);

const Content& BattleContent() {
    static const Content content = LoadContent(Glimmets::Content::ContentFolder::Source());
    return content;
}

spdlog::logger& Log() {
    static spdlog::logger log("fuzz", std::make_shared<spdlog::sinks::null_sink_st>());
    return log;
}

// A fresh server state per input, with two users authorised in one Duel room.
struct Battle {
    Store store{BattleContent(), 1, std::chrono::hours(1)};
    RoomRegistry rooms{store, BattleContent(), 2, Log()};
    Outbox out;
    SteadyClock::time_point now = SteadyClock::time_point() + std::chrono::hours(1);
    int user = 0;

    Battle() {
        rooms.Timings().fillSeconds = 1;
        user = Enter("fuzz1");
        const int rival = Enter("fuzz2");
        const int room = *rooms.RoomOf(rival);
        rooms.OnMessage(rival, R"({"id":)" + std::to_string(room) + R"(,"c":"j","u":0})", now, out);
        rooms.OnMessage(rival, R"({"c":"r","u":0})", now, out);
    }

    int Enter(const std::string& name) {
        const int id = store.Register(name, "pw", name + "@example.org", WallClock::now()).user->id;
        rooms.AssignRoom(id, static_cast<int>(Glimmets::GameModeType::Duel), std::nullopt);
        rooms.OnAuthorized(id, asio::ip::make_address("127.0.0.1"), now, out);
        return id;
    }

    void Say(const std::string& message) {
        rooms.OnMessage(user, message, now, out);
        now += kStep;
        rooms.Tick(now, out);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Battle battle;
    TabFramer framer;
    std::vector<std::string> messages;
    if (!framer.Feed(Glimmets::Fuzz::Text(data, size), messages))
        std::abort();  // far below the message limit
    for (const std::string& message : messages)
        battle.Say(message);
    return 0;
}
