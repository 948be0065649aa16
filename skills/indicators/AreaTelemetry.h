/*
 * Ties the visibility of one scene object to the indicator's activation, which the base switches
 * in OnValueChanged.
 */
#pragma once

#include "engine/GameObject.h"
#include "skills/indicators/BaseTelemetry.h"

namespace Glimmets {

// Shows an area visual while aiming; draws nothing per frame.
class AreaTelemetry : public PvP::BaseTelemetry {
public:
    engine::Ref<engine::GameObject> _areaDamageVisual;

    // The base Update still calls this every frame while active; stick and range do not change the
    // visual.
    void SetTelemetry(const engine::Vector2&, float) override {}
    void Activate() override {
        BaseTelemetry::Activate();
        if (_areaDamageVisual)
            _areaDamageVisual->SetActive(true);
    }
    void Deactivate() override {
        BaseTelemetry::Deactivate();
        if (_areaDamageVisual)
            _areaDamageVisual->SetActive(false);
    }
};

}  // namespace Glimmets
