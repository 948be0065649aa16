#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/LayerMask.h"

namespace Glimmets::PvP {

class PvPControllerService;

// An aim indicator of a skill: hidden until the stick leaves its dead zone, then redrawn every
// frame from the last stick vector and range until the stick returns or the skill hides it.
// Only the local player's skills drive their indicators. Main thread only.
class BaseTelemetry : public engine::Behaviour {
public:
    // Given at Init.
    engine::LayerMask SkillBreakerLayerMask;
    engine::Vector3 MapSize{0.0f};  // half-size on x and z; zero: no clamp
    bool IsSkillRangeChangeable = false;
    engine::Ref<PvP::PvPControllerService> PvPControllerService;
    // Editor data.
    float DistanceFromPlayer = 0;  // where lines and cones start along the aim
    float TelemetryHeight = 0.1f;  // where lines and cones are drawn and rays cast
    // Run-time state.
    bool IsActivated = false;
    engine::Vector2 _dragInput{0.0f};
    float _range = 0;

    void Init(engine::LayerMask skillBreakerLayerMask, bool isSkillRangeChangeable,
              const engine::Vector3& mapSize);
    // Whether the skill hands this indicator the map's half-size (the trajectory does).
    virtual bool UsesMapSize() const { return false; }
    // Draws the indicator for the stick vector and range.
    virtual void SetTelemetry(const engine::Vector2& dragInput, float range) = 0;
    virtual void Activate() { IsActivated = true; }
    virtual void Deactivate() { IsActivated = false; }
    // Stores the input; a non-zero input shows a hidden indicator, a zero one hides it.
    virtual void OnValueChanged(const engine::Vector2& inputVec, float range);

    // Own position + the camera-relative aim × DistanceFromPlayer.
    engine::Vector3 GetTelemetryStartPosition(const engine::Vector2& drag) const;
    // Own position + the aim × range (× |drag| when range-changeable): where Use(drag) aims.
    engine::Vector3 GetTelemetryTargetPosition(const engine::Vector2& drag, float range) const;

    void Update() override;

protected:
    // Looks up the scene service the camera comes from; run by Init.
    virtual void FindServices();
    // The camera the stick is relative to: the battle's main camera; null without one.
    virtual const engine::Transform* MainCamera() const;
    // The aim direction on the ground, relative to MainCamera.
    engine::Vector3 AimDirection(const engine::Vector2& drag) const;
};

}  // namespace Glimmets::PvP
