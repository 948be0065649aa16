#pragma once

#include <memory>

#include "engine/Engine.h"
#include "platform/http/HttpTransport.h"

namespace Glimmets {

// The one HTTP transport of an engine, shared by every backend request; it lives as long as the
// engine. Tests install a fake before the HTTP client begins.
class HttpTransportModule : public engine::EngineModule {
public:
    explicit HttpTransportModule(engine::Engine& engine) : engine_(engine) {}

    void Use(std::unique_ptr<platform::HttpTransport> transport) {
        transport_ = std::move(transport);
    }
    // The installed transport, or a curl transport made on first use; plain http is allowed only
    // for the local environment.
    platform::HttpTransport& Transport(bool localEnvironment);

private:
    engine::Engine& engine_;
    std::unique_ptr<platform::HttpTransport> transport_;
};

}  // namespace Glimmets
