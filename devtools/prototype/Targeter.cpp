/*
 * Searches for the collider nearest to TargetPosition and keeps the hover state and the indicator
 * in step with what it finds. SetTarget runs the search and compares the result with
 * _previousTarget, so that hover calls follow a change of target. Initialize switches to the wide
 * search radius and allows hovering; Close ends both and drops the current target.
 */
#include "devtools/prototype/Targeter.h"

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Glimmets {
namespace {

const engine::Vector3 kIndicatorLift{0, 0.1f, 0};

void Show(const engine::Ref<engine::Transform>& indicator, bool shown) {
    if (indicator)
        indicator->gameObject().SetActive(shown);
}

}  // namespace

ITargetable* Targeter::AsTargetable(const engine::Ref<engine::Behaviour>& target) {
    // Targets are stored as behaviours, so the interface is reached by a cast; an empty reference
    // or a component without the interface gives null.
    return target ? dynamic_cast<ITargetable*>(target.Get()) : nullptr;
}

void Targeter::Start() {
    _mainCam = engine::Camera::main();
}

void Targeter::Initialize() {
    Show(TargetIndicator, true);
    IsInitialized = true;
}

void Targeter::Close() {
    Show(TargetIndicator, false);
    if (auto* current = AsTargetable(CurrentTarget))
        current->UnHovered();
    CurrentTarget = nullptr;
    IsInitialized = false;
    TargetPosition = engine::Vector3(0.0f);
}

std::optional<engine::Behaviour*> Targeter::FindTarget() const {
    const float base = IsInitialized ? _searchRadius : _tapSearchRadius;
    for (std::size_t i = 0; i < _targetableLayers.size(); ++i) {
        // With the default radius of 3, a second layer of weight 1.5 is searched to 4.5, or to 1.5
        // before Initialize.
        const float radius = i == 0 ? base : base * _targetableLayers[i].Weight;
        const auto found =
            engine::Physics::OverlapSphere(TargetPosition, radius, _targetableLayers[i].LayerMask);
        // The first layer with a hit decides, even if a later layer has something nearer.
        if (found.empty())
            continue;
        engine::Collider* closest = nullptr;
        float best = 0;
        for (engine::Collider* collider : found) {
            const float distance = glm::distance(collider->transform().position(), TargetPosition);
            // The first collider is taken whatever its distance, since best starts at 0; on a tie
            // the earlier one stays.
            if (!closest || distance < best) {
                closest = collider;
                best = distance;
            }
        }
        auto* targetable = closest->gameObject().GetComponentInParent<ITargetable>();
        // A null here still fills the optional, which SetTarget treats differently from nullopt:
        // the indicator is not moved to TargetPosition.
        return dynamic_cast<engine::Behaviour*>(targetable);
    }
    return std::nullopt;
}

void Targeter::SetTarget(const engine::Vector2&) {
    const auto found = FindTarget();
    if (!found) {
        if (TargetIndicator)
            TargetIndicator->SetPosition(TargetPosition + kIndicatorLift);
        if (auto* current = AsTargetable(CurrentTarget))
            current->UnHovered();
        CurrentTarget = nullptr;
        _previousTarget = nullptr;
        return;
    }
    CurrentTarget = *found;
    // The same target again needs no hover calls.
    if (CurrentTarget.Get() == _previousTarget.Get())
        return;
    if (auto* previous = AsTargetable(_previousTarget))
        previous->UnHovered();
    if (auto* target = AsTargetable(CurrentTarget); target && IsInitialized) {
        target->Hovered();
        if (TargetIndicator)
            TargetIndicator->SetPosition(target->Object().transform().position());
    }
    _previousTarget = CurrentTarget;
}

}  // namespace Glimmets
