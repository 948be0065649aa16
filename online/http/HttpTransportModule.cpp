/*
 * Creates the curl transport on the first call that finds none installed; localEnvironment counts
 * only then, since later calls return the same object.
 */
#include "online/http/HttpTransportModule.h"

#include "platform/http/CurlHttpTransport.h"

namespace Glimmets {

platform::HttpTransport& HttpTransportModule::Transport(bool localEnvironment) {
    if (!transport_)
        transport_ = std::make_unique<platform::CurlHttpTransport>(
            engine_.mainThread(), platform::CurlHttpTransport::Settings{localEnvironment});
    return *transport_;
}

}  // namespace Glimmets
