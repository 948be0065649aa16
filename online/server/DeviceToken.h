#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/http/HttpTransport.h"

namespace engine {
class Object;
}

namespace Glimmets {

// The push-notification device token: asked of the platform and posted to "/v1/user/device".
// The token itself is never logged.
class DeviceToken {
public:
    static constexpr const char* kPath = "/v1/user/device";
    static constexpr const char* kSent = "Successfully inserted device token.";
    static constexpr const char* kNotSent = "Failed to send device token.";

    // Asks the platform for the registration token and hands it to send, unless the request
    // failed (logged) or owner has been destroyed meanwhile.
    static void Request(const engine::Object& owner,
                        std::function<void(const std::optional<std::string>&)> send);
    // The form that sends a token; none, logged, for no token or the platform's stand-in token.
    static std::optional<platform::FormFields> FormOf(const std::optional<std::string>& token);
};

}  // namespace Glimmets
