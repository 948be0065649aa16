/*
 * Draws a two-point line on every update while activated. The vector stored by OnUpdateIncreaseVec
 * gives both direction and length, and it is added to the current position, so the line follows
 * the player between inputs.
 */
#include "skills/indicators/PvPPlayerTelemetryController.h"

#include "engine/math/Vectors.h"

namespace Glimmets::PvP {

void PvPPlayerTelemetryController::Activate() {
    _isActivated = true;
    if (auto* line = Telemetry.Get())
        line->SetEnabled(true);
}

void PvPPlayerTelemetryController::Deactivate() {
    _isActivated = false;
    if (auto* line = Telemetry.Get())
        line->SetEnabled(false);
}

void PvPPlayerTelemetryController::Update() {
    auto* line = Telemetry.Get();
    if (!_isActivated || !line)
        return;
    const engine::Vector3 p = transform().position();
    // A zero _increaseVec normalises to zero, so both ends then fall on the player's own x and z.
    engine::Vector3 from = p + engine::Vec::Normalized(_increaseVec) * _distanceFromPlayer;
    engine::Vector3 to = p + _increaseVec;
    from.y = to.y = _telemetryHeight;
    line->SetPositions({from, to});
}

}  // namespace Glimmets::PvP
