#pragma once

#include "engine/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/CharacterController.h"
#include "tutorial/characters/TutorialCharacterStateMachine.h"

namespace Glimmets::PvP {
class VariableJoystick;
}

namespace Glimmets::PvP::Tutorial {

class TutorialPlayerSkillController;

// The player's glimmet in the tutorial: walks with the movement stick relative to the camera,
// fights with the skills bound to the tutorial joysticks, and is pinned to the ground plane
// after every frame.
class TutorialPlayerStateMachine : public TutorialCharacterStateMachine {
public:
    engine::Ref<engine::CharacterController> CharacterController;
    engine::Ref<TutorialPlayerSkillController> SkillController;
    bool IgnoreLastValidPosition = false;
    engine::Ref<engine::NavMeshObstacle> _navMeshObstacle;

    PvP::VariableJoystick* VariableJoystick() const;
    engine::Transform* MainCameraTransform() const;

    void InitializeWithGlimmet() override;
    void OnBattleStart(bool started) override;
    void OnSkillUse(SkillType skillType) override;
    void OnSkillUseComplete() override;
    void OnFreezeStateChanged(bool isFrozen) override;
    void SetHitbox() override;
    // The base death, the combat death, every button locked, the body's colliders off.
    void OnDeath() override;
    void UpdateLastValidPosition();
    void LateUpdate() override;

private:
    engine::Vector3 _lastValidPosition{0.0f};
};

}  // namespace Glimmets::PvP::Tutorial
