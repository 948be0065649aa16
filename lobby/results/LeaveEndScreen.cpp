/*
 * Requests a scene change by firing an event that carries the target scene and its load options;
 * without an event it does nothing.
 */
#include "lobby/results/LeaveEndScreen.h"

#include "foundation/events/FoundationEvents.h"

namespace Glimmets::BattleEnd {

void LeaveEndScreen(LoadSceneEvent* loadSceneEvent, SceneTypes scene) {
    if (!loadSceneEvent)
        return;
    SceneLoadEventData request;
    request.type = scene;
    request.action = LoadSceneAction::KillAll;
    request.skipLoadingScene = false;
    loadSceneEvent->Fire(request);
}

}  // namespace Glimmets::BattleEnd
