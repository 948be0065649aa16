#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include <spdlog/logger.h>

#include "devserver/ServerState.h"
#include "devserver/Settings.h"
#include "devserver/backend/FormBody.h"
#include "devserver/backend/ResultOutage.h"
#include "devserver/backend/TimeText.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace devserver {

// The backend's HTTP API on cpp-httplib: every path a POST with a form body and a JSON reply.
// Each request holds the state's mutex while it is handled.
class HttpBackend {
public:
    HttpBackend(ServerState& state, const Settings& settings,
                std::function<std::uint16_t()> battleServerPort, spdlog::logger& log);
    ~HttpBackend();

    // Binds (throws when the port is taken) and serves on threads of its own.
    void Start();
    void Stop();
    std::uint16_t Port() const { return port_; }

private:
    struct Call {
        const FormBody& form;
        int userId;  // 0 on the paths that need no token
        WallClock::time_point now;
    };
    struct Reply {
        std::string body;
        std::string contentType = "application/json";
    };
    using Handler = Reply (HttpBackend::*)(const Call&);
    struct Route {
        bool needsToken = false;
        Handler handler = nullptr;
    };

    void Respond(const std::string& path, const Route& route, const httplib::Request& request,
                 httplib::Response& response);
    int UserOf(const httplib::Request& request, WallClock::time_point now) const;

    Reply CheckEmail(const Call& call);
    Reply Register(const Call& call);
    Reply Login(const Call& call);
    Reply RequiredVersion(const Call& call);
    Reply Profile(const Call& call);
    Reply DeviceToken(const Call& call);
    Reply LastPlayedGameMode(const Call& call);
    Reply SelectGlimmet(const Call& call);
    Reply UpdateUsername(const Call& call);
    Reply Feedback(const Call& call);
    Reply Chat(const Call& call);
    Reply Glimmets(const Call& call);
    Reply UpgradeLevel(const Call& call);
    Reply UpgradeEvolution(const Call& call);
    Reply BattleStart(const Call& call);
    Reply BattleResult(const Call& call);
    Reply Quests(const Call& call);
    Reply TrophyItems(const Call& call);
    Reply UserTrophies(const Call& call);
    Reply ClaimTrophy(const Call& call);

    ServerState& state_;
    const Settings& settings_;
    std::function<std::uint16_t()> battleServerPort_;
    spdlog::logger& log_;
    ResultOutage resultOutage_;
    std::map<std::string, Route> routes_;
    std::unique_ptr<httplib::Server> server_;
    std::uint16_t port_ = 0;
    std::thread thread_;
};

}  // namespace devserver
