#pragma once

#include "engine/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "skills/indicators/BaseTelemetry.h"

namespace Glimmets {

// A lobbed aim: an arc from the start to the landing marker, which is kept inside the map's
// half-size plus one when the skill gave one. The arc's apex sits above the midpoint toward the
// unclamped target.
class TrajectoryTelemetry : public PvP::BaseTelemetry {
public:
    static constexpr float kMarkerHeight = 0.15f;

    engine::Ref<engine::LineRenderer> Telemetry;
    float vertexCount = 50;
    float midPositionY = 5;
    engine::Ref<engine::GameObject> _targetPosSprite;  // the landing marker

    bool UsesMapSize() const override { return true; }
    void SetTelemetry(const engine::Vector2& dragInput, float range) override;
    void Activate() override;
    void Deactivate() override;

    // The landing point for a target: clamped to MapSize unless it is zero.
    engine::Vector3 LandingPoint(const engine::Vector3& target) const;

private:
    void Show(bool shown);
};

}  // namespace Glimmets
