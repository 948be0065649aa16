#pragma once

#include "engine/Ref.h"
#include "lobby/scene/ActionButton.h"

namespace Glimmets {
class PvPBaseSceneControllerService;
}

namespace Glimmets::PvPBase::UI {

// The lobby button that opens the settings screen.
class SettingsButton : public ActionButton {
public:
    void Awake() override;

protected:
    void OnClick() override;

private:
    engine::Ref<PvPBaseSceneControllerService> _pvpBaseSceneControllerService;
};

}  // namespace Glimmets::PvPBase::UI
