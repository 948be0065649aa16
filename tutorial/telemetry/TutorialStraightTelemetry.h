#pragma once

#include "engine/render/LineRenderer.h"
#include "tutorial/telemetry/TutorialBaseTelemetry.h"

namespace Glimmets::PvP::Tutorial {

// A straight aim line that stops at the first wall, drawn as the battle's straight line is.
// With _isHaveAngle the line turns by _offset degrees from the stick and always has full reach.
class TutorialStraightTelemetry : public TutorialBaseTelemetry {
public:
    engine::Ref<engine::LineRenderer> Telemetry;
    float _offset = 0;
    bool _isHaveAngle = false;
    engine::Vector3 targetPos{0.0f};  // the end point last drawn

    void SetTelemetry(const engine::Vector2& dragInput, float range) override;
    void Activate() override;
    void Deactivate() override;
};

}  // namespace Glimmets::PvP::Tutorial
