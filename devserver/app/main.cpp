// glimmets-devserver: the local backend and battle server on loopback.
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>

#include "devserver/DevServer.h"
#include "devserver/Log.h"
#include "platform/cli/NumberRange.h"

namespace {

// 0 is allowed because it asks for any free port; 65535 is the highest port number.
const CLI::Validator kPort = platform::cli::NumberRange(0, 65535);

// Per user, beside the client's folder: $XDG_DATA_HOME/glimmets-devserver or
// ~/.local/share/glimmets-devserver.
std::filesystem::path DefaultDataDirectory() {
    // A variable that is set but empty counts as unset; otherwise the folder would become a path
    // relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "glimmets-devserver";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "glimmets-devserver";
    // With neither variable usable, the database goes to the temporary folder, where it may not
    // outlast a reboot.
    return std::filesystem::temp_directory_path() / "glimmets-devserver";
}

// Off unless given: for runs that test how the client recovers.
void AddFaultOptions(CLI::App& app, devserver::Faults& faults) {
    auto* group = app.add_option_group("Faults", "injected faults, off unless given");
    // The target is an optional, so leaving the option out differs from giving 0, which means the
    // very start of the battle.
    group
        ->add_option("--fault-close-at", faults.closeConnectionAt,
                     "close the TCP connection of each battle's first human this many seconds "
                     "into the battle")
        ->check(platform::cli::NumberRange(0.0, 3600.0));
    group
        ->add_option("--fault-silence-at", faults.silenceAt,
                     "send no keep-alives to each battle's first human from this many seconds "
                     "into the battle")
        ->check(platform::cli::NumberRange(0.0, 3600.0));
    // Has an effect only together with --fault-silence-at, which decides whether there is a
    // silence at all.
    group
        ->add_option("--fault-silence-seconds", faults.silenceSeconds,
                     "how long the keep-alives of --fault-silence-at stay away")
        ->check(platform::cli::NumberRange(0.0, 3600.0))
        ->capture_default_str();
    group
        ->add_option("--fault-datagram-loss", faults.datagramLossPercent,
                     "percentage of datagrams lost both ways, drawn from --seed")
        ->check(platform::cli::NumberRange(0.0, 100.0));
    group
        ->add_option("--fault-refuse-results", faults.refusedResultPosts,
                     "answer this many \"/v1/battle/result\" posts with 503")
        ->check(platform::cli::NumberRange(0, 1000000));
    group
        ->add_option("--fault-refuse-results-seconds", faults.refusedResultSeconds,
                     "answer \"/v1/battle/result\" with 503 for this many seconds from the "
                     "first post")
        ->check(platform::cli::NumberRange(0.0, 3600.0));
}

}  // namespace

// Parses the options straight into Settings, starts the server, prints its ports and then sleeps
// until SIGINT or SIGTERM. Returns 0 after a requested stop and 1 when the setup or start throws.
int main(int argc, char** argv) {
    devserver::Settings settings;
    CLI::App app("Local stand-ins for the backend and the battle server", "glimmets-devserver");
    std::optional<int> roundSeconds;
    std::string logFile;
    // Must be set before the option is added, because capture_default_str copies the value of that
    // moment into the help text.
    settings.dataDirectory = DefaultDataDirectory();
    app.add_option("--http-port", settings.httpPort, "backend HTTP port (0 = any free port)")
        ->check(kPort)
        ->capture_default_str();
    app.add_option("--tcp-port", settings.tcpPort, "battle-server TCP port (0 = any free port)")
        ->check(kPort)
        ->capture_default_str();
    app.add_option("--udp-port", settings.udpPort, "battle-server UDP port (0 = any free port)")
        ->check(kPort)
        ->capture_default_str();
    // Bound to a local optional that stays empty when the option is absent, which keeps each
    // mode's own time. The range is one second to one day, 86400 seconds.
    app.add_option("--round-seconds", roundSeconds,
                   "round time of every mode (default: each mode's own, from content/data)")
        ->check(platform::cli::NumberRange(1, 24 * 60 * 60));
    app.add_option("--fill-seconds", settings.timings.fillSeconds,
                   "wait from a room's first join until bots fill it")
        ->check(platform::cli::NumberRange(0.0, 3600.0))
        ->capture_default_str();
    app.add_option("--content-dir", settings.contentDirectory,
                   "content folder to seed from, data/ and maps/ (default: the source tree's "
                   "content/, else <bin>/../share/glimmets/content)");
    // Settings has already drawn a random seed when it was constructed; the option merely replaces
    // it.
    app.add_option("--seed", settings.seed,
                   "seed of rooms, bots, targets and quests (default: a random one)");
    app.add_option("--log-file", logFile,
                   "also append the log, which goes to standard error, to this file");
    app.add_option("--data-dir", settings.dataDirectory,
                   "folder of the backend's database devserver.db, which keeps the accounts "
                   "and all they own across restarts")
        ->capture_default_str();
    AddFaultOptions(app, settings.faults);
    // The macro returns from main by itself on a parse error or on --help, so nothing below has
    // run by then.
    CLI11_PARSE(app, argc, argv);
    // Copied only now, since the local holds its value only after parsing.
    settings.timings.roundSeconds = roundSeconds;

    // Every thread inherits the blocked signals; the main thread waits for them.
    sigset_t signals;
    // The mask must be in place before the logger and the server can create threads. A signal that
    // arrives during start-up stays pending and is picked up by sigwait, so the stop request is
    // not lost.
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    try {
        // Inside the try because opening the log file can throw, and that should end in the same
        // one-line message as a failed start.
        settings.logger = devserver::MakeLogger(logFile);
        // The settings are moved away here and must not be read afterwards.
        devserver::DevServer server(std::move(settings));
        server.Start();
        // Asked of the running server, not of the settings, so that a port given as 0 is reported
        // with its real number.
        auto ports = server.GetPorts();
        std::printf("http=%u tcp=%u udp=%u\n", ports.http, ports.tcp, ports.udp);
        // Standard output is buffered when it goes to a pipe, and the main thread is about to
        // block; without the flush a parent process waiting for the ports would see nothing.
        std::fflush(stdout);
        int received = 0;
        sigwait(&signals, &received);
        server.Stop();
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "glimmets-devserver: " << e.what() << "\n";
        return 1;
    }
}
