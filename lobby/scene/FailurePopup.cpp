/*
 * Shows the given text in the general failed popup under a fixed title.
 */
#include "lobby/scene/FailurePopup.h"

#include <memory>

#include "engine/Log.h"
#include "foundation/popups/GeneralFailedPopupPanel.h"
#include "foundation/popups/PopupControllerService.h"
#include "foundation/services/FindService.h"

namespace Glimmets {

void ShowGeneralFailedPopup(const std::string& info) {
    auto* popups = FindService<PopupControllerService>();
    // Without a popup service the text goes to the error log, so the failure still leaves a trace.
    if (!popups) {
        engine::Log::Error("No popup service to show: " + info);
        return;
    }
    popups->ShowPopup(std::make_shared<GeneralFailedPopupData>("Something went wrong", info));
}

}  // namespace Glimmets
