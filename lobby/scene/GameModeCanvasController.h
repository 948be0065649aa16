#pragma once

#include "lobby/hints/MiniDescriptionController.h"
#include "lobby/scene/BaseMainCanvas.h"

namespace Glimmets {

// The mode-selection canvas; the mode selection opens and closes it.
class GameModeCanvasController : public BaseMainCanvas {
public:
    MiniDescriptionControllers _miniDescriptionControllers;

    void OnEnable() override { CheckDescription(_miniDescriptionControllers); }
    void OnDisable() override { HideAllDescription(_miniDescriptionControllers); }
};

}  // namespace Glimmets
