#pragma once

#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "lobby/hints/MiniDescriptionController.h"
#include "lobby/scene/BaseMainCanvas.h"

namespace Glimmets::PvPBase::TrophyRoad {
class TrophyButton;
}

namespace Glimmets {

class PvPBaseSceneControllerService;

// The lobby's main menu. Opening it sends a player who has never renamed to the username panel
// and registers drag-to-rotate once; closing it removes drag-to-rotate.
class MainMenuCanvasController : public BaseMainCanvas {
public:
    // Read by no code; kept for the scene.
    engine::Ref<engine::Button> TrophyRoadButton;
    // The quests screen binds its click.
    engine::Ref<engine::Button> QuestsButton;
    // The progress button toward the next trophy, set once per lobby entry by Init.
    engine::Ref<PvPBase::TrophyRoad::TrophyButton> TrophyButton;
    MiniDescriptionControllers _miniDescriptionControllers;
    bool IsInit = false;

    void Init();
    void Enable() override;
    void Disable() override;

    // Shows the first showable hint bubble whose object is active (after Init).
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<PvPBaseSceneControllerService> _baseSceneControllerService;
};
}  // namespace Glimmets
