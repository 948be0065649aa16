/*
 * Declares a service that lets other code show and hide popups by their data without including the
 * popup manager's own header.
 */
#pragma once

#include "engine/Ref.h"

#include <memory>

#include "foundation/popups/BasePopupData.h"
#include "foundation/services/Service.h"

namespace Glimmets {

class PopupManager;

// Shows and hides popups by their data.
class PopupControllerService : public ServiceT<PopupControllerService> {
public:
    void Init() override;
    void Begin() override { SetReady(); }

    void ShowPopup(std::shared_ptr<BasePopupData> data);
    void HidePopup(const BasePopupData& data);

private:
    engine::Ref<PopupManager> popupManager_;
};

}  // namespace Glimmets
