#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/MainThreadQueue.h"

namespace platform {

// Stand-in for the push-notification registration token of Firebase Cloud Messaging: gives the
// configured token, "StubToken" as a platform gives outside a device, or fails.
class PushTokenProvider {
public:
    static constexpr const char* kStubToken = "StubToken";

    // `token` is what requests complete with; none makes them fail.
    explicit PushTokenProvider(engine::MainThreadQueue& queue,
                               std::optional<std::string> token = std::string(kStubToken));

    // Completes on the main thread through the queue; none when the request failed.
    void RequestToken(std::function<void(std::optional<std::string> token)> onDone);

private:
    engine::MainThreadQueue& queue_;
    std::optional<std::string> token_;
};

}  // namespace platform
