#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"

namespace Glimmets {
class SocketConnectionService;
}

namespace Glimmets::PvP {

// Simulates a lost battle-server connection: closes it, then asks for matchmaking again after
// _delay seconds. Presses during a drop are ignored. The delayed call dies with the button.
// Main thread only.
class SocketButton : public engine::Behaviour {
public:
    engine::Ref<SocketConnectionService> _socketConnectionService;
    bool _isActive = false;
    float _delay = 1;
    engine::Tween _disconnect;

    void Start() override;
    void ShutDownSocket();
};

}  // namespace Glimmets::PvP
