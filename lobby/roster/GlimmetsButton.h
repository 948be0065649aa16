#pragma once

#include "engine/Ref.h"
#include "lobby/scene/ActionButton.h"

namespace Glimmets {

class PvPBaseSceneControllerService;

// The main menu's button that opens the roster.
class GlimmetsButton : public ActionButton {
public:
    void Awake() override;

protected:
    void OnClick() override;

private:
    engine::Ref<PvPBaseSceneControllerService> _pvpBaseSceneControllerService;
};

}  // namespace Glimmets
