#pragma once

#include "engine/render/LineRenderer.h"
#include "tutorial/telemetry/TutorialBaseTelemetry.h"

namespace Glimmets::PvP::Tutorial {

// An aim line of _reflections passes that bounces off walls, drawn as the battle's bouncing
// line is: each bounce point sits _reflectOffset back toward where its pass started, and a pass
// that meets no wall repeats the end point.
class TutorialReflectTelemetry : public TutorialBaseTelemetry {
public:
    float _reflectOffset = 1;
    int _reflections = 3;
    engine::Ref<engine::LineRenderer> Telemetry;

    void SetTelemetry(const engine::Vector2& dragInput, float range) override;
    void Activate() override;
    void Deactivate() override;
};

}  // namespace Glimmets::PvP::Tutorial
