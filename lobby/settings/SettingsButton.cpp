/*
 * Looks up the lobby hub once on waking and, on a click, has the hub's settings controller open
 * the screen. Without a hub the click does nothing.
 */
#include "lobby/settings/SettingsButton.h"

#include "foundation/services/FindService.h"
#include "lobby/scene/PvPBaseSceneControllerService.h"
#include "lobby/settings/SettingsSelectionController.h"

namespace Glimmets::PvPBase::UI {

void SettingsButton::Awake() {
    ActionButton::Awake();
    _pvpBaseSceneControllerService = FindService<PvPBaseSceneControllerService>();
}

void SettingsButton::OnClick() {
    if (auto* service = _pvpBaseSceneControllerService.Get())
        service->SettingsSelectionController->Initialize();
}

}  // namespace Glimmets::PvPBase::UI
