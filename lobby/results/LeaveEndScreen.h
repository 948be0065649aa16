#pragma once

#include "foundation/scenes/SceneTypes.h"

namespace Glimmets {

class LoadSceneEvent;

namespace BattleEnd {

// The end screens' way out: the scene, replacing every loaded one, behind the loading screen.
void LeaveEndScreen(LoadSceneEvent* loadSceneEvent, SceneTypes scene);

}  // namespace BattleEnd
}  // namespace Glimmets
