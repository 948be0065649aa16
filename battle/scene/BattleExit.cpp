/*
 * Logs why the battle is being left and fires the event that loads the lobby scene; without a
 * locator or that event it logs a second error and the current scene stays.
 */
#include "battle/scene/BattleExit.h"

#include "engine/Log.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/services/ServiceLocator.h"

namespace Glimmets::PvP {

void ReturnToLobby(const std::string& reason) {
    engine::Log::Error(reason + "; back to the lobby");
    auto* locator = ServiceLocator::Instance();
    auto* loadScene = locator ? locator->Get<LoadSceneEvent>() : nullptr;
    if (!loadScene) {
        engine::Log::Error("No LoadSceneEvent to load the lobby");
        return;
    }
    SceneLoadEventData request;
    request.type = SceneTypes::PvP_Base;
    request.action = LoadSceneAction::KillAll;
    loadScene->Fire(request);
}

}  // namespace Glimmets::PvP
