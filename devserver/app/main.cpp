// glimmets-devserver: the local backend and battle server on loopback.
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>

#include "devserver/DevServer.h"
#include "devserver/Log.h"

int main(int argc, char** argv) {
    devserver::Settings settings;
    CLI::App app("Local stand-ins for the backend and the battle server", "glimmets-devserver");
    std::optional<int> roundSeconds;
    std::string logFile;
    app.add_option("--http-port", settings.httpPort, "backend HTTP port (0 = any free port)");
    app.add_option("--tcp-port", settings.tcpPort, "battle-server TCP port (0 = any free port)");
    app.add_option("--udp-port", settings.udpPort, "battle-server UDP port (0 = any free port)");
    app.add_option("--round-seconds", roundSeconds, "round time of every mode")
        ->check(CLI::Range(1, 24 * 60 * 60));
    app.add_option("--fill-seconds", settings.timings.fillSeconds,
                   "wait from a room's first join until bots fill it")
        ->check(CLI::Range(0.0, 3600.0));
    app.add_option("--seed", settings.seed, "seed of rooms, bots, targets and quests");
    app.add_option("--log-file", logFile, "also append the log to this file");
    CLI11_PARSE(app, argc, argv);
    settings.timings.roundSeconds = roundSeconds;

    // Every thread inherits the blocked signals; the main thread waits for them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    try {
        settings.logger = devserver::MakeLogger(logFile);
        devserver::DevServer server(std::move(settings));
        server.Start();
        auto ports = server.GetPorts();
        std::printf("http=%u tcp=%u udp=%u\n", ports.http, ports.tcp, ports.udp);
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
