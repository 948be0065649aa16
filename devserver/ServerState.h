#pragma once

#include <mutex>

#include <spdlog/logger.h>

#include "devserver/Settings.h"
#include "devserver/backend/Store.h"
#include "devserver/battle/RoomRegistry.h"
#include "devserver/content/Content.h"

namespace devserver {

// The state the backend and the battle server share; every use holds the mutex.
struct ServerState {
    ServerState(Content seedContent, const Settings& settings, spdlog::logger& log)
        : content(std::move(seedContent)),
          store(content, settings.seed, settings.tokenLifetime,
                OpenStoreDatabase(settings.dataDirectory)),
          rooms(store, content, settings.seed + 1, log) {
        rooms.Timings() = settings.timings;
    }

    std::mutex mutex;
    const Content content;
    Store store;
    RoomRegistry rooms;
};

}  // namespace devserver
