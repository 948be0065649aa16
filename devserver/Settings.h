#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include <spdlog/logger.h>

#include "devserver/Faults.h"
#include "devserver/battle/BattleTimings.h"
#include "devserver/battle/ConnectionLimits.h"
#include "devserver/content/Content.h"

namespace devserver {

struct Settings {
    std::string bindAddress = "127.0.0.1";
    std::string advertisedHost = "127.0.0.1";  // the battle server's host in "/v1/battle/start"
    std::uint16_t httpPort = 8080;             // 0 = any free port, for all three
    std::uint16_t tcpPort = 6930;
    std::uint16_t udpPort = 6931;
    std::filesystem::path contentDirectory;  // the content folder; empty: the one found by default
    std::optional<Content> content;          // used instead of reading contentDirectory
    std::filesystem::path dataDirectory;     // holds the backend's database; empty: in memory
    std::uint64_t seed = std::random_device()();
    BattleTimings timings;
    ConnectionLimits connectionLimits;
    Faults faults;
    std::chrono::seconds tokenLifetime{24 * 60 * 60};
    std::chrono::milliseconds keepAliveInterval{1000};
    std::shared_ptr<spdlog::logger> logger;  // none: lines go to standard error
};

}  // namespace devserver
