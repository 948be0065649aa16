/*
 * Passes show and hide requests on to the popup manager and drops them when there is none.
 */
#include "foundation/popups/PopupControllerService.h"

#include "foundation/popups/PopupManager.h"
#include "foundation/services/ServiceLocator.h"

namespace Glimmets {

void PopupControllerService::Init() {
    popupManager_ = serviceLocator()->Get<PopupManager>();
    SetDependencies({popupManager_.Get()});
}

void PopupControllerService::ShowPopup(std::shared_ptr<BasePopupData> data) {
    if (popupManager_)
        popupManager_->Show(std::move(data));
}

void PopupControllerService::HidePopup(const BasePopupData& data) {
    // Only the name is used, so the data need not be the object the popup was shown with.
    if (popupManager_)
        popupManager_->Hide(data.Name);
}

}  // namespace Glimmets
