#pragma once

#include "engine/Behaviour.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"

namespace Glimmets {

class BattleButton;
class LoadSceneEvent;
class PvPBaseSceneControllerService;

// The way into a battle: the battle button's tap leaves the lobby for the waiting room with the
// selected creature; the mode is the one the mode selection left in the persistent data.
class BattleAccessController : public engine::Behaviour {
public:
    engine::Ref<BattleButton> _battleButton;

    // Looks up the lobby service and the scene request; subscribes to the battle button.
    void Awake() override;
    void OnDestroy() override;

    void OnBattleButtonClick();
    void LoadPvPWaitingRoomScene();

private:
    engine::Ref<PvPBaseSceneControllerService> _pvpBaseSceneControllerService;
    engine::Ref<LoadSceneEvent> _loadSceneEvent;
    engine::ListenerToken _battleButtonToken = 0;
};

}  // namespace Glimmets
