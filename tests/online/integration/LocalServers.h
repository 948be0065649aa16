#pragma once

#include <spdlog/sinks/null_sink.h>

#include <memory>

#include "devserver/DevServer.h"

namespace Glimmets::testing {

// The local backend and battle server on free loopback ports, started, with a silent log.
inline std::unique_ptr<devserver::DevServer> StartLocalServers(unsigned seed) {
    devserver::Settings settings;
    settings.httpPort = settings.tcpPort = settings.udpPort = 0;
    settings.seed = seed;
    settings.logger = std::make_shared<spdlog::logger>(
        "devserver", std::make_shared<spdlog::sinks::null_sink_mt>());
    auto server = std::make_unique<devserver::DevServer>(std::move(settings));
    server->Start();
    return server;
}

}  // namespace Glimmets::testing
