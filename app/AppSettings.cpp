/*
 * Reads the command line into an AppSettings and later hands the values on to the online,
 * remote-config, transport and play settings. The two steps are separate: parsing fills only the
 * struct, so main can set up the folders, the log and the layers before anything is applied. One
 * table of mode names serves both steps, as the allowed values of --play and as the lookup that
 * turns the accepted name into a mode.
 */
#include "app/AppSettings.h"

#include <CLI/CLI.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "online/config/RemoteConfig.h"
#include "online/http/OnlineSettings.h"
#include "online/http/UrlVersions.h"
#include "online/transport/SocketConnectionService.h"
#include "online/user/PlaySettings.h"
#include "platform/cli/NumberRange.h"

namespace Glimmets {
namespace {

// A row added here is enough to offer another mode by name: the --play check and PlayMode both
// walk this table.
constexpr std::pair<const char*, GameModeType> kPlayModes[] = {
    {"Duel", GameModeType::Duel},
    {"Deathmatch", GameModeType::Deathmatch},
    {"Wanted", GameModeType::Wanted},
    {"Contagion", GameModeType::Contagion},
    {"TreasureHunt", GameModeType::TreasureHunt},
    {"Team", GameModeType::Team},
    {"Shootout", GameModeType::Shootout},
};

// The match is exact: "Duel" gives GameModeType::Duel, while "duel" or an empty name gives none.
std::optional<GameModeType> PlayMode(const std::string& name) {
    for (const auto& [modeName, type] : kPlayModes)
        if (name == modeName)
            return type;
    return std::nullopt;
}

}  // namespace

std::optional<int> ParseAppSettings(int argc, char** argv, AppSettings& settings) {
    CLI::App cli{"glimmets: the game client"};
    cli.add_option("--data-dir", settings.dataDir,
                   "Folder for preferences, device id, stored session and analytics (default: "
                   "$XDG_DATA_HOME/glimmets, else ~/.local/share/glimmets)");
    cli.add_option("--content-dir", settings.contentDir,
                   "Folder of the game's content, data/ and maps/ (default: the source tree's "
                   "content/, else <bin>/../share/glimmets/content)");
    cli.add_flag("--headless")
        ->description("Accepted for scripts: every run is headless, there is no window");
    cli.add_flag("--fast", settings.fast,
                 "Step frames as fast as possible instead of 60 per second of real time");
    // The check runs on text given on the command line and not on the default, so runSeconds can
    // stay at -1 when the option is left out.
    cli.add_option("--run-seconds", settings.runSeconds,
                   "Quit after this many seconds of game time (default: run until stopped)")
        ->check(platform::cli::NumberRange(0.0));
    cli.add_option("--seed", settings.seed, "Seed of the random generator (default: a random one)");
    cli.add_option("--log-file", settings.logFile,
                   "Also write the log, which goes to standard output, to this file");
    cli.add_option(
           "--input-script", settings.inputScript,
           "Play the timed touches and keys of this JSON file, which can wait for log lines")
        ->check(CLI::ExistingFile);
    cli.add_option("--env", settings.environment,
                   "Server environment; the built-in QA, TF and Prod addresses are placeholders")
        ->check(CLI::IsMember({"Local", "QA", "TF", "Prod"}))
        ->capture_default_str();
    cli.add_option("--backend-url", settings.backendUrl,
                   std::string("Base address of the backend for the chosen environment (default "
                               "for Local: ") +
                       OnlineSettings::kLocalAddress + ")");
    cli.add_option("--session-key", settings.sessionKey,
                   "Key of the stored session (32 ASCII characters; default: built in)");
    cli.add_option("--session-iv", settings.sessionIv,
                   "IV of the stored session (16 digits; default: built in)");
    cli.add_option("--remote-config", settings.remoteConfigFile,
                   "JSON file of remote-config values")
        ->check(CLI::ExistingFile);
    cli.add_option("--udp-port", settings.udpPort, "UDP port of the battle server")
        ->check(platform::cli::NumberRange(1, 65535))
        ->capture_default_str();
    // Taken from the table so that a name which passes the check is one PlayMode can find later.
    std::vector<std::string> modes;
    for (const auto& [name, type] : kPlayModes)
        modes.push_back(name);
    cli.add_option("--play", settings.playMode,
                   "Development and test runs: after sign-in and the first profile go straight to "
                   "the waiting room of this game mode, with automatic ready")
        ->check(CLI::IsMember(modes));
    // CLI11 reports --help by throwing too, so the catch serves both help and bad options: exit
    // prints the text and gives 0 for help, another code for an error.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    return std::nullopt;
}

// The online settings go first because they are the ones that can be refused; on false the
// remote-config, transport and play settings are left as they were.
bool ApplyOnlineSettings(const AppSettings& settings) {
    // Starts from a copy of the current settings, so fields without an option here keep their
    // values.
    OnlineSettings online = OnlineSettings::Current();
    online.environment = ParseUrlVersion(settings.environment).value_or(UrlVersions::Local);
    online.backendUrl = settings.backendUrl;
    // An option left out leaves an empty string, which must not replace the key already in place.
    if (!settings.sessionKey.empty())
        online.sessionKey = settings.sessionKey;
    if (!settings.sessionIv.empty())
        online.sessionIv = settings.sessionIv;
    if (!OnlineSettings::Set(online))
        return false;
    RemoteConfig::SetSettings({settings.remoteConfigFile});
    TransportSettings::Current().udpPort = settings.udpPort;
    PlaySettings::Current().mode = PlayMode(settings.playMode);
    return true;
}

}  // namespace Glimmets
