/*
 * Completes each token request through the main-thread queue with a copy of the token fixed at
 * construction, so the callback does not depend on this object.
 */
#include "platform/firebase/PushTokenProvider.h"

namespace platform {

PushTokenProvider::PushTokenProvider(engine::MainThreadQueue& queue,
                                     std::optional<std::string> token)
    : queue_(queue), token_(std::move(token)) {}

void PushTokenProvider::RequestToken(std::function<void(std::optional<std::string>)> onDone) {
    queue_.Enqueue([onDone = std::move(onDone), token = token_] {
        if (onDone)
            onDone(token);
    });
}

}  // namespace platform
