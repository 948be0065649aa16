#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/render/LineRenderer.h"

namespace Glimmets::PvP {

// A two-point aim line from the player toward _increaseVec. Nothing in the battle switches it on;
// the tutorial's player keeps a field of this type.
class PvPPlayerTelemetryController : public engine::Behaviour {
public:
    engine::Ref<engine::LineRenderer> Telemetry;
    float _distanceFromPlayer = 0;
    float _telemetryHeight = 0.1f;
    engine::Vector3 _increaseVec{0.0f};
    bool _isActivated = false;

    void Activate();
    void Deactivate();
    void OnUpdateIncreaseVec(const engine::Vector3& v) { _increaseVec = v; }
    void Update() override;

protected:
    PvPPlayerTelemetryController() = default;
};

}  // namespace Glimmets::PvP
