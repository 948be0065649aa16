/*
 * Draws the straight aim line from the battle's own point calculation, keeps its end point in
 * targetPos, and shows or hides the renderer along with the base indicator.
 */
#include "tutorial/telemetry/TutorialStraightTelemetry.h"

#include "skills/indicators/StraightTelemetry.h"

namespace Glimmets::PvP::Tutorial {

void TutorialStraightTelemetry::SetTelemetry(const engine::Vector2& dragInput, float range) {
    const auto points =
        StraightTelemetry::LinePoints(*this, dragInput, range, _offset, _isHaveAngle);
    // Stored ahead of the renderer check, so targetPos follows the stick even when there is no
    // line to draw.
    targetPos = points[1];
    if (auto* line = Telemetry.Get())
        line->SetPositions({points[0], points[1]});
}

void TutorialStraightTelemetry::Activate() {
    TutorialBaseTelemetry::Activate();
    if (auto* line = Telemetry.Get())
        line->SetEnabled(true);
}

void TutorialStraightTelemetry::Deactivate() {
    TutorialBaseTelemetry::Deactivate();
    if (auto* line = Telemetry.Get())
        line->SetEnabled(false);
}

}  // namespace Glimmets::PvP::Tutorial
