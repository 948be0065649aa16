#pragma once

#include <array>

#include "engine/render/LineRenderer.h"
#include "skills/indicators/BaseTelemetry.h"

namespace Glimmets::PvP {

// A straight aim line that stops at the first wall. With _isHaveAngle the line turns by _offset
// degrees from the stick and always has full length.
class StraightTelemetry : public BaseTelemetry {
public:
    engine::Ref<engine::LineRenderer> Telemetry;
    float _offset = 0;
    bool _isHaveAngle = false;
    engine::Vector3 targetPos{0.0f};  // the end point last drawn

    void SetTelemetry(const engine::Vector2& dragInput, float range) override;
    // The start and end of such a line drawn by `indicator`, both at its drawing height.
    static std::array<engine::Vector3, 2> LinePoints(const BaseTelemetry& indicator,
                                                     const engine::Vector2& dragInput, float range,
                                                     float offset, bool isHaveAngle);
    void Activate() override;
    void Deactivate() override;
};

}  // namespace Glimmets::PvP
