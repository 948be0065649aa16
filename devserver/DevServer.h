#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <spdlog/logger.h>

#include "devserver/Settings.h"

namespace devserver {

struct ServerState;
class BattleServer;
class HttpBackend;

struct Ports {
    std::uint16_t http = 0;
    std::uint16_t tcp = 0;
    std::uint16_t udp = 0;
};

// The local backend and battle server over one shared state, on loopback ports.
class DevServer {
public:
    // Reads the content (throws ContentError) unless the settings carry it, and opens the
    // database of the data folder (throws DatabaseError).
    explicit DevServer(Settings settings);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Binds every port and starts serving; throws when a port cannot be bound.
    void Start();
    void Stop();
    Ports GetPorts() const;

    // Test hooks.
    void SetKeepAlivesEnabled(bool enabled);
    void SetAuthorizationRefused(bool refused);
    void SetDatagramDropped(const std::string& tag, bool dropped);
    void SetDatagramDelay(const std::string& tag, std::chrono::milliseconds delay);
    void CloseConnection(int userId);
    void SendHost(int roomId, int userId);
    void SendControl(int roomId, int userId);
    void SendPresence(int roomId, int userId, int dir);
    void SetRoundSeconds(std::optional<int> seconds);
    void SetFillSeconds(double seconds);
    // The room the backend last gave the user.
    std::optional<int> RoomOf(int userId) const;

private:
    Settings settings_;
    std::shared_ptr<spdlog::logger> log_;
    std::unique_ptr<ServerState> state_;
    std::unique_ptr<BattleServer> battle_;
    std::unique_ptr<HttpBackend> http_;
};

}  // namespace devserver
