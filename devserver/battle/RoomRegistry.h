#pragma once

#include <asio/ip/address.hpp>
#include <asio/ip/udp.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <spdlog/logger.h>

#include "devserver/backend/Store.h"
#include "devserver/battle/BattleTimings.h"
#include "devserver/battle/DropLog.h"
#include "devserver/battle/FaultInjector.h"
#include "devserver/battle/Outbox.h"
#include "devserver/battle/Room.h"
#include "devserver/content/Content.h"

namespace devserver {

// The battle server's state: rooms, the users' connections and their UDP addresses. Every call
// gives the time and an outbox for the TCP messages it causes. Not thread-safe: its owner guards
// it together with the Store it reads.
class RoomRegistry {
public:
    using Endpoint = asio::ip::udp::endpoint;

    RoomRegistry(Store& store, const Content& content, std::uint64_t seed, spdlog::logger& log)
        : store_(store), content_(content), random_(seed), log_(log), drops_(log) {}

    BattleTimings& Timings() { return timings_; }

    // The backend's battle start: the user's running battle, else its waiting room of the mode,
    // else the requested room when it can take the user, else an open room of the mode or a new
    // one. Throws Refused for a code that is no game mode.
    int AssignRoom(int userId, int gameMode, std::optional<int> requestedRoomId);
    // Throws Refused unless the user took part in the report's battle, which has ended, and the
    // report agrees with the server's record of it (Room::CheckResult). The Store refuses a
    // second result.
    void CheckResult(int userId, const BattleReport& report);
    std::optional<int> RoomOf(int userId) const;

    void OnAuthorized(int userId, const asio::ip::address& address, SteadyClock::time_point now,
                      Outbox& out);
    // One TCP message of an authorised user, without its TAB.
    void OnMessage(int userId, std::string_view text, SteadyClock::time_point now, Outbox& out);
    void OnConnectionLost(int userId, SteadyClock::time_point now, Outbox& out);
    // One datagram: fills targets with the addresses it goes to.
    void RouteDatagram(const Endpoint& sender, std::span<const std::uint8_t> bytes,
                       SteadyClock::time_point now, std::vector<Endpoint>& targets, Outbox& out);
    // Starts, times and ends battles, notices silent members and forgets old rooms.
    void Tick(SteadyClock::time_point now, Outbox& out);

    std::vector<RunningBattle> RunningBattles() const;
    // Rooms kept: waiting, running, and ended ones that still answer.
    std::size_t RoomCount() const;

    // Scripted messages for tests.
    void SendHost(int roomId, int userId, Outbox& out);
    void SendControl(int roomId, int userId, Outbox& out);
    void SendPresence(int roomId, int userId, int dir, Outbox& out);

private:
    struct UserLink {
        bool connected = false;
        asio::ip::address address;  // of the TCP connection
        SteadyClock::time_point lastHeard{};
        SteadyClock::time_point lastDatagram{};
        std::optional<Endpoint> endpoint;
        // Set by each authorisation: the next hello may bind a new address. The first binding
        // of a battle holds otherwise.
        bool mayRebind = false;
    };
    struct Binding {
        int userId = 0;
        int roomId = 0;
    };
    struct EndpointHash {
        std::size_t operator()(const Endpoint& endpoint) const noexcept;
    };
    // One datagram being routed.
    struct Route {
        const Endpoint& sender;
        int userId;
        Room& room;
        std::vector<Endpoint>& targets;
        BattleContext& context;
    };
    using Handler = void (RoomRegistry::*)(int, std::string_view, BattleContext&);

    BattleContext Context(SteadyClock::time_point now, Outbox& out);
    Room* RoomFor(int userId);
    Room* RoomById(int roomId);
    // The user's room unless it has not started, else the latest battle the user took part in:
    // a client cut off as its battle ended is given a new room when it reconnects, and still
    // asks the ended one for "ri" and "g".
    Room* BattleFor(int userId);
    static const std::unordered_map<std::string_view, Handler>& Handlers();

    void OnJoin(int userId, std::string_view text, BattleContext& context);
    void OnReady(int userId, std::string_view text, BattleContext& context);
    void OnKill(int userId, std::string_view text, BattleContext& context);
    void OnReconnect(int userId, std::string_view text, BattleContext& context);
    void OnGains(int userId, std::string_view text, BattleContext& context);
    void OnScoreboard(int userId, std::string_view text, BattleContext& context);
    void OnTreasureTaken(int userId, std::string_view text, BattleContext& context);
    void OnTreasureScore(int userId, std::string_view text, BattleContext& context);
    void OnBackToStages(int userId, std::string_view text, BattleContext& context);
    void OnKeepAlive(int, std::string_view, BattleContext&) {}
    void OnAuthAgain(int userId, std::string_view text, BattleContext& context);

    void Bind(const Endpoint& sender, const Glimmets::UdpHello& hello, BattleContext& context);
    // Whether a datagram about userId in roomId is the sender's to send: that user's battle, and
    // the user itself or the character's owner (the host for bots and for humans handed to them).
    bool Names(const Route& route, int userId, int roomId);
    void AddMembers(const Route& route, bool sender) const;
    void Forward(Route&, const Glimmets::UdpHello&) {}
    void Forward(Route& route, const Glimmets::UserInfoCommand& info);
    void Forward(Route& route, const Glimmets::UserHealthCommand& health);
    void Forward(Route& route, const Glimmets::SkillInfoCommand& skill);
    void Forward(Route& route, const Glimmets::PingDatagram& ping);
    void Forward(Route& route, const Glimmets::HostClaimDatagram& claim);
    void Forward(Route& route, const Glimmets::ControlClaimDatagram& claim);
    bool IsSilent(int userId, double seconds, SteadyClock::time_point now) const;
    void Forget(Room& room);

    Store& store_;
    const Content& content_;
    std::mt19937_64 random_;
    spdlog::logger& log_;
    DropLog drops_;
    BattleTimings timings_;
    std::map<int, std::unique_ptr<Room>> rooms_;
    std::unordered_map<int, int> roomOfUser_;
    std::unordered_map<int, UserLink> links_;
    std::unordered_map<Endpoint, Binding, EndpointHash> bindings_;
    int nextBotId_ = 1000000000;
};

}  // namespace devserver
