/*
 * Gets the push token from the platform and builds the form that carries it. Request works through
 * a callback and passes on only a token that was really received, while FormOf separately turns
 * down tokens that are not worth posting.
 */
#include "online/server/DeviceToken.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "online/server/PushTokenModule.h"
#include "platform/firebase/PushTokenProvider.h"

namespace Glimmets {

void DeviceToken::Request(const engine::Object& owner,
                          std::function<void(const std::optional<std::string>&)> send) {
    // The callback holds the owner's liveness record, not the owner, so it can still check it
    // after the owner is destroyed.
    PushTokenModule::Provider().RequestToken(
        [owner = owner.Liveness(), send = std::move(send)](std::optional<std::string> token) {
            // Checked first, since send may use the owner.
            if (!owner->alive)
                return;
            if (!token) {
                engine::Log::Warning("Failed to recieve registration Token");
                return;
            }
            engine::Log::Warning("Received a registration token.");
            send(token);
        });
}

std::optional<platform::FormFields> DeviceToken::FormOf(const std::optional<std::string>& token) {
    if (!token || token->empty() || *token == platform::PushTokenProvider::kStubToken) {
        engine::Log::Info("Device Token is null or you are in editor.");
        return std::nullopt;
    }
    return platform::FormFields{{"d", *token}};
}

}  // namespace Glimmets
