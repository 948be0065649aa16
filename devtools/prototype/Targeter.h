#pragma once

#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace Glimmets {

// Something the prototype's targeter can aim at.
class ITargetable {
public:
    virtual ~ITargetable() = default;
    virtual engine::GameObject& Object() = 0;
    virtual void Targeted() = 0;
    virtual void UnTargeted() = 0;
    virtual void Hovered() = 0;
    virtual void UnHovered() = 0;
};

// One layer the targeter searches, with its radius weight (the first layer's is not used).
struct TargetableLayer {
    int LayerMask = 0;
    float Weight = 1;
};

// Picks the target nearest the owner's target position, searching the layers in order (a wider
// radius while dragging), hovers it and moves the indicator to it. Targets are held as the
// components they are, checked at each use.
class Targeter : public engine::Behaviour {
public:
    engine::Ref<engine::Behaviour> CurrentTarget;
    engine::Vector3 TargetPosition{0.0f};
    engine::Ref<engine::Transform> TargetIndicator;
    bool IsInitialized = false;
    std::vector<TargetableLayer> _targetableLayers;
    float _searchRadius = 3;
    float _tapSearchRadius = 1;
    engine::Ref<engine::Camera> _mainCam;
    engine::Ref<engine::Behaviour> _previousTarget;

    void Start() override;
    void Initialize();
    void Close();
    // The drag does not move the target; the owner sets TargetPosition.
    void SetTarget(const engine::Vector2& dragVector);

    static ITargetable* AsTargetable(const engine::Ref<engine::Behaviour>& target);

private:
    // The target at the first layer that finds any collider (null when that collider is no
    // target); none when no layer finds anything.
    std::optional<engine::Behaviour*> FindTarget() const;
};

}  // namespace Glimmets
