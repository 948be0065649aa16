#pragma once

#include <vector>

#include "battle/characters/PvPCharacterStateMachine.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/CharacterController.h"

namespace Glimmets::PvP {

class PvPPlayerSkillController;
class PvPUIController;
class TargetingJoystick;
class VariableJoystick;

// The local human's character, driven by this device's controls: moved by the character
// controller relative to the battle camera, kept on the ground plane, with six states (frozen,
// free roam, skill use, evolution, stun, dead). Returns to free roam only while alive and while
// no freeze holds. Main thread only.
class PvPPlayerStateMachine : public PvPCharacterStateMachine {
public:
    engine::Ref<engine::CharacterController> CharacterController;
    engine::Ref<PvPPlayerSkillController> SkillController;
    // Suspends the ground-plane lock (a flying skill sets it for its flight).
    bool IgnoreLastValidPosition = false;
    engine::Vector3 _lastValidPosition{0.0f};
    engine::Ref<engine::NavMeshObstacle> _navMeshObstacle;

    // Shortcuts to the battle HUD and camera; null when missing.
    PvP::VariableJoystick* VariableJoystick() const;
    std::vector<TargetingJoystick*> SkillJoysticks() const;
    TargetingJoystick* AutoAttackJoystick() const;
    engine::Transform* MainCameraTransform() const;
    engine::NavMeshObstacle* NavMeshObstacle() const { return _navMeshObstacle.Get(); }

    void OnBattleStart(bool started) override;
    void OnEvolutionUseComplete() override;
    void OnEvolutionUse() override;
    void OnSkillUse(SkillType skillType) override;
    void OnSkillUseComplete() override;
    void SetHitbox() override;
    void OnFreezeStateChanged(bool isFrozen) override;
    void LockMovementWithStun(float stunDuration) override;
    void UnLockMovementWithStun() override;
    void GetServices() override;
    void InitializeWithGlimmet(const engine::Prefab& glimmet, Rival& rival) override;
    // The dead state's entry: the whole death sequence of the local player.
    void OnDeath() override;
    void InstantKill() override;
    void Revive(const engine::Vector3& position) override;

    void UpdateLastValidPosition();
    // The ground-plane lock, once all movement of the frame is done.
    void LateUpdate() override;

private:
    // Free roam, or frozen while a freeze holds; nothing for a dead player.
    void ReturnToRoam();
    void SetBodyEnabled(bool enabled);
    PvPUIController* UI() const;

    engine::Tween _stunTimer;
};

}  // namespace Glimmets::PvP
