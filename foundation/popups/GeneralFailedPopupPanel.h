/*
 * Declares two notices, each paired with a data type whose constructor fixes the template name. A
 * caller makes the data and passes it to the popup manager.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "foundation/popups/BasePopup.h"

namespace Glimmets {

struct GeneralFailedPopupData : BasePopupData {
    GeneralFailedPopupData(std::string header, std::string info,
                           std::function<void()> action = nullptr)
        : header(std::move(header)), info(std::move(info)), action(std::move(action)) {
        // Failures share this name, so one requested while another is open is dropped by the
        // manager's open check, even if its text differs.
        Name = "GeneralFailedPopupPanel";
    }
    std::string header;
    std::string info;
    // Optional. It runs when the close button is pressed, after the hide has been started.
    std::function<void()> action;
};

// A failure message with a close button.
class GeneralFailedPopupPanel : public BasePopupT<GeneralFailedPopupData> {
public:
    using Data = GeneralFailedPopupData;

    engine::Ref<engine::TextLabel> headerText;
    engine::Ref<engine::TextLabel> infoText;
    engine::Ref<engine::Button> close;

    void Start() override;
};

struct ConnectionLostPopupData : BasePopupData {
    ConnectionLostPopupData() { Name = "ConnectionLostPopup"; }
};

// The lost-connection notice.
class ConnectionLostPopup : public BasePopupT<ConnectionLostPopupData> {
public:
    using Data = ConnectionLostPopupData;
};

}  // namespace Glimmets
