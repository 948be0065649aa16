/*
 * Polls the Escape key on each update and fires on its press.
 */
#include "foundation/events/FoundationEvents.h"

#include "engine/input/Input.h"

namespace Glimmets {

void BackButtonPressedEvent::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
        Fire(true);
}

}  // namespace Glimmets
