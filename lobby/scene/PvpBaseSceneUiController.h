#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Glimmets {

// The lobby's interface background, hidden while the trophy road is open.
class PvpBaseSceneUiController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _background;

    void EnableBackground();
    void DisableBackground();
};

}  // namespace Glimmets
