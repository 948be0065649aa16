/*
 * Keeps a pick-up counter and its badge in step: the reset and the increase both end in the same
 * redraw.
 */
#include "hud/widgets/CollectedBuffUIController.h"

#include <string>

namespace Glimmets::Hud {

void CollectedBuffUIController::Start() {
    Count = 0;
    UpdateUI();
}

void CollectedBuffUIController::IncreaseCount() {
    ++Count;
    UpdateUI();
}

void CollectedBuffUIController::UpdateUI() {
    const bool shown = Count > 0;
    if (baseObj)
        baseObj->SetActive(shown);
    // At 0 the label keeps its previous text, since only the badge object is switched off.
    if (shown && countText)
        countText->SetText(std::to_string(Count));
}

}  // namespace Glimmets::Hud
