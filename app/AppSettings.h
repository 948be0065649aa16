#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Glimmets {

// Settings of one client run, from the command line.
struct AppSettings {
    std::string dataDir;
    bool headless = false;
    bool fast = false;
    double runSeconds = -1;
    std::optional<std::uint32_t> seed;
    std::string logFile;
    std::string inputScript;
};

// Parses the command line. Returns the exit code to stop with (help, bad options), or none to run.
std::optional<int> ParseAppSettings(int argc, char** argv, AppSettings& settings);

}  // namespace Glimmets
