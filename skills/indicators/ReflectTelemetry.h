#pragma once

#include <vector>

#include "engine/render/LineRenderer.h"
#include "skills/indicators/BaseTelemetry.h"

namespace Glimmets::PvP {

// An aim line of _reflections segments that bounces off walls, drawn level at TelemetryHeight;
// each bounce point sits _reflectOffset back toward the segment's start.
class ReflectTelemetry : public BaseTelemetry {
public:
    float _reflectOffset = 1;
    int _reflections = 3;
    engine::Ref<engine::LineRenderer> Telemetry;

    void SetTelemetry(const engine::Vector2& dragInput, float range) override;
    // The 1 + reflections points of such a line drawn by `indicator`.
    static std::vector<engine::Vector3> LinePoints(const BaseTelemetry& indicator,
                                                   const engine::Vector2& dragInput, float range,
                                                   float reflectOffset, int reflections);
    void Activate() override;
    void Deactivate() override;
};

}  // namespace Glimmets::PvP
