#include "app/AppSettings.h"

#include <CLI/CLI.hpp>

namespace Glimmets {

std::optional<int> ParseAppSettings(int argc, char** argv, AppSettings& settings) {
    CLI::App cli{"glimmets: the game client"};
    cli.add_option("--data-dir", settings.dataDir, "Folder for preferences, device id and logs");
    cli.add_flag("--headless", settings.headless, "Run without a window");
    cli.add_flag("--fast", settings.fast,
                 "Step frames as fast as possible instead of in real time");
    cli.add_option("--run-seconds", settings.runSeconds,
                   "Quit after this many seconds of game time")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", settings.seed, "Seed of the random generator");
    cli.add_option("--log-file", settings.logFile, "Also write the log to this file");
    cli.add_option("--input-script", settings.inputScript,
                   "Play the timed touches and keys of this JSON file")
        ->check(CLI::ExistingFile);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    return std::nullopt;
}

}  // namespace Glimmets
