#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Glimmets {

// Settings of one client run, from the command line.
struct AppSettings {
    std::string dataDir;
    std::string contentDir;  // empty: the source tree's content/, then the installed one
    bool fast = false;
    double runSeconds = -1;
    std::optional<std::uint32_t> seed;
    std::string logFile;
    std::string inputScript;
    std::string environment = "Local";
    std::string backendUrl;
    std::string sessionKey;
    std::string sessionIv;
    std::string remoteConfigFile;
    int udpPort = 6931;
    std::string playMode;  // empty: the game's own road after sign-in
};

// Parses the command line. Returns the exit code to stop with (help, bad options), or none to run.
std::optional<int> ParseAppSettings(int argc, char** argv, AppSettings& settings);

// Hands the online, remote-config and transport settings to their owners; false (logged) when
// one is refused.
bool ApplyOnlineSettings(const AppSettings& settings);

}  // namespace Glimmets
