#pragma once

#include <memory>

#include "engine/Ref.h"
#include "online/http/HttpClientService.h"

namespace Glimmets {
class GameServerService;
class SelectedGlimmetChangeSuccessEvent;
struct UserData;
}  // namespace Glimmets

namespace Glimmets::GS {

// Creature calls: the catalogue, the selection and the upgrades.
class Glimmet {
public:
    explicit Glimmet(GameServerService& facade) : facade_(facade) {}

    // Fills userData.allGlimmets from "/glimmets"; a failed or unreadable reply is retried after
    // a growing pause until one arrives. With an owner, the call ends when the owner dies.
    void All(UserData& userData, const engine::Object* owner = nullptr);
    // Fires e with true when the backend accepted the selection, false otherwise.
    void SetSelected(int id, SelectedGlimmetChangeSuccessEvent* e);
    void UpgradeLevel(int id, HttpSuccessCallback onSuccess, HttpFailureCallback onFailed,
                      const engine::Object* owner = nullptr);
    void UpgradeEvolution(int id, HttpSuccessCallback onSuccess, HttpFailureCallback onFailed,
                          const engine::Object* owner = nullptr);

private:
    using Liveness = std::shared_ptr<engine::detail::Liveness>;
    void RequestAll(UserData& userData, Liveness owner, int attempt);
    void RetryAll(UserData& userData, Liveness owner, int attempt);

    GameServerService& facade_;
};

}  // namespace Glimmets::GS
