/*
 * Drives the server's battle rooms without sockets or real waiting. Socket messages and datagrams
 * are handed straight to the room registry, replies collect in one outbox, and time moves when a
 * test calls Advance. A battle takes the path assign, authorise, join, ready, then a tick after
 * the fill wait. Tests take the resulting messages out of the outbox by user and code.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <spdlog/sinks/ostream_sink.h>

#include "content/paths/ContentFolder.h"
#include "devserver/backend/Refused.h"
#include "devserver/backend/Store.h"
#include "devserver/battle/RoomRegistry.h"
#include "devserver/content/Content.h"
#include "online/protocol/Datagrams.h"
#include "online/protocol/GameModeType.h"
#include "online/protocol/Json.h"

namespace devserver {

// The battle logic with the real content, a stepped clock and every message kept per user.
class BattleFixture : public ::testing::Test {
protected:
    using Endpoint = asio::ip::udp::endpoint;

    BattleFixture()
        : content_(LoadContent(Glimmets::Content::ContentFolder::Source())),
          log_(std::make_shared<spdlog::logger>(
              "test", std::make_shared<spdlog::sinks::ostream_sink_st>(logText_))),
          store_(content_, 7, std::chrono::hours(1)),
          rooms_(store_, content_, 8, *log_) {
        rooms_.Timings().fillSeconds = 1;
        rooms_.Timings().beginBoundSeconds = 0;  // the round clock runs from "start"
    }

    static int Mode(Glimmets::GameModeType mode) { return static_cast<int>(mode); }

    // The hash id is remembered because profiles are looked up by it, while the tests and rooms
    // use the numeric id.
    int NewUser(const std::string& name) {
        auto info = store_.Register(name, "pw", name + "@x", WallClock::now());
        hashIds_[info.user->id] = info.user->hashId;
        return info.user->id;
    }
    // Accepts ids that came from NewUser; at() throws for others.
    Glimmets::UserBalance BalanceOf(int user) const {
        return *store_.Profile(hashIds_.at(user)).userBalance;
    }
    // Binds the user's UDP address (port) and reports a character of its battle alive.
    void ReportAlive(int user, int room, int character, unsigned short port = 5001) {
        Route(Address(port), Glimmets::Datagrams::Encode(Glimmets::UdpHello{user, room}));
        Glimmets::UserInfoCommand alive;
        alive.u = character;
        alive.r = room;
        Route(Address(port), Glimmets::Datagrams::Encode(alive));
    }
    void Authorize(int user) {
        rooms_.OnAuthorized(user, asio::ip::make_address("127.0.0.1"), now_, out_);
    }
    void Say(int user, const std::string& text) { rooms_.OnMessage(user, text, now_, out_); }
    template <class Record>
    void Say(int user, const Record& record) {
        Say(user, Glimmets::Json::Serialize(record));
    }
    void Join(int user, int room) {
        Say(user, R"({"id":)" + std::to_string(room) + R"(,"c":"j","u":0})");
    }
    void Ready(int user) { Say(user, std::string(R"({"c":"r","u":0})")); }
    // Moves the clock first and then ticks once, so a long step is still a single tick. Calls made
    // between two steps happen at the same instant.
    void Advance(double seconds) {
        now_ += std::chrono::duration_cast<SteadyClock::duration>(
            std::chrono::duration<double>(seconds));
        rooms_.Tick(now_, out_);
    }
    // The reporter is the user whose connection carries the message and may differ from both
    // killer and victim.
    void Report(int reporter, int victim, int killer) {
        Say(reporter, R"({"c":"k","killer":)" + std::to_string(killer) + R"(,"victim":)" +
                          std::to_string(victim) + "}");
    }

    // Users of one mode, authorised, joined and ready; returns the room and starts the battle.
    int StartBattle(Glimmets::GameModeType mode, const std::vector<int>& users) {
        // Returns the room of the last user, so the users given should fit into one room. With the
        // fill wait of 1 s the step is 1.1 s, just past the wait.
        int room = 0;
        for (int user : users) {
            room = rooms_.AssignRoom(user, Mode(mode), std::nullopt);
            Authorize(user);
            Join(user, room);
            Ready(user);
        }
        Advance(rooms_.Timings().fillSeconds + 0.1);
        return room;
    }

    // Takes the messages of a user with this code, in order.
    std::vector<std::string> Take(int user, std::string_view code) {
        // Taken messages leave the outbox, so a second call sees only what arrived since. Messages
        // for other users or with other codes stay for later calls.
        std::vector<std::string> taken;
        std::erase_if(out_.messages, [&](const Outbox::Message& m) {
            if (m.userId != user)
                return false;
            auto command = Glimmets::Json::Parse<Glimmets::SocketCommand>(m.text);
            if (!command || command->c != code)
                return false;
            taken.push_back(m.text);
            return true;
        });
        return taken;
    }
    template <class Record>
    Record TakeOne(int user, std::string_view code) {
        // A wrong count is a failure that does not stop the test; with none an empty record is
        // returned, with several the last one.
        auto taken = Take(user, code);
        EXPECT_EQ(taken.size(), 1u) << "\"" << code << "\" messages for user " << user;
        return taken.empty() ? Record{} : *Glimmets::Json::Parse<Record>(taken.back());
    }
    // Searches the log from the start of the test, so lines written by earlier steps match too.
    bool Logged(const std::string& text) const {
        return logText_.str().find(text) != std::string::npos;
    }

    // Routes a datagram; the addresses it goes to.
    std::vector<Endpoint> Route(const Endpoint& from, const Glimmets::Datagrams::Bytes& bytes) {
        // Besides the returned addresses, routing can put socket messages into the outbox.
        std::vector<Endpoint> targets;
        rooms_.RouteDatagram(from, bytes, now_, targets, out_);
        return targets;
    }
    static Endpoint Address(unsigned short port, const char* ip = "127.0.0.1") {
        return {asio::ip::make_address(ip), port};
    }

    // The order of these members matters: the store and the rooms are built from the content, the
    // logger's sink writes into logText_, and the rooms use the store and the logger. Destruction
    // runs the other way round.
    Content content_;
    std::ostringstream logText_;
    std::shared_ptr<spdlog::logger> log_;
    Store store_;
    RoomRegistry rooms_;
    Outbox out_;
    std::map<int, std::string> hashIds_;
    // Starts an hour past the clock's zero, so a default time point lies well in the past.
    SteadyClock::time_point now_ = SteadyClock::time_point() + std::chrono::hours(1);
};

}  // namespace devserver
