/*
 * Opens the roster on a click with the selected creature as the hovered one, and does nothing if
 * Awake found no scene service.
 */
#include "lobby/roster/GlimmetsButton.h"

#include "foundation/services/FindService.h"
#include "lobby/roster/GlimmetSelection.h"
#include "lobby/scene/PvPBaseSceneControllerService.h"

namespace Glimmets {

void GlimmetsButton::Awake() {
    ActionButton::Awake();
    _pvpBaseSceneControllerService = FindService<PvPBaseSceneControllerService>();
}

void GlimmetsButton::OnClick() {
    if (auto* service = _pvpBaseSceneControllerService.Get())
        service->GlimmetSelection->EnableRosterPanel(true);
}

}  // namespace Glimmets
