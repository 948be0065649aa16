/*
 * Draws the bouncing aim line with the battle's own point calculation, fed from this indicator's
 * state, and switches the line renderer on and off together with the base indicator.
 */
#include "tutorial/telemetry/TutorialReflectTelemetry.h"

#include "skills/indicators/ReflectTelemetry.h"

namespace Glimmets::PvP::Tutorial {

// Without a renderer the points are not computed at all, since nothing else here uses them.
void TutorialReflectTelemetry::SetTelemetry(const engine::Vector2& dragInput, float range) {
    if (auto* line = Telemetry.Get())
        line->SetPositions(
            ReflectTelemetry::LinePoints(*this, dragInput, range, _reflectOffset, _reflections));
}

void TutorialReflectTelemetry::Activate() {
    TutorialBaseTelemetry::Activate();
    if (auto* line = Telemetry.Get())
        line->SetEnabled(true);
}

void TutorialReflectTelemetry::Deactivate() {
    TutorialBaseTelemetry::Deactivate();
    if (auto* line = Telemetry.Get())
        line->SetEnabled(false);
}

}  // namespace Glimmets::PvP::Tutorial
