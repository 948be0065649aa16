/*
 * Fills the failure popup from its data and wires its close button.
 */
#include "foundation/popups/GeneralFailedPopupPanel.h"

#include "foundation/popups/PopupManager.h"

namespace Glimmets {

void GeneralFailedPopupPanel::Start() {
    if (!PopupData)
        return;
    if (headerText)
        headerText->SetText(PopupData->header);
    if (infoText)
        infoText->SetText(PopupData->info);
    if (close)
        close->onClick.AddListener(
            [this] {
                // Copied before Hide, because without a hide clip the popup is destroyed inside
                // that call and its data can go with it.
                auto action = PopupData ? PopupData->action : nullptr;
                Hide();
                if (action)
                    action();
            },
            this);
}

}  // namespace Glimmets
