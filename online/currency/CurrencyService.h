#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "online/currency/CurrencyPanel.h"

namespace Glimmets::Currency {

// The holder through which the lobby finds its currency panel; the user-data service carries it
// so that it lives in the start-up scene. The panel registers itself when enabled; the handle
// reads as none once the panel's scene is gone.
class CurrencyService : public engine::Behaviour {
public:
    engine::Ref<CurrencyPanel> CurrencyPanelController;

    void SetCurrencyPanel(CurrencyPanel* panel) { CurrencyPanelController = panel; }
};

}  // namespace Glimmets::Currency
