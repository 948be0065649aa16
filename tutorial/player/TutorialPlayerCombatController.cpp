/*
 * Runs the base combat handling first in both methods, then adds the player's feedback; a missing
 * controller service, camera controller or selected camera skips the shake but not the tap.
 */
#include "tutorial/player/TutorialPlayerCombatController.h"

#include "engine/device/Device.h"
#include "tutorial/scene/TutorialCameraController.h"
#include "tutorial/scene/TutorialControllerService.h"

namespace Glimmets::PvP::Tutorial {

void TutorialPlayerCombatController::GiveDamage(TutorialSkill& skill,
                                                const std::vector<ITutorialDamageable*>& targets) {
    TutorialCharacterCombatController::GiveDamage(skill, targets);
    auto* cameras = PvpControllerService ? PvpControllerService->CameraController.Get() : nullptr;
    if (cameras && cameras->SelectedCamera)
        cameras->SelectedCamera->ShakeMedium();
    engine::Device::LightTap();
}

void TutorialPlayerCombatController::TakeDamageAnimations() {
    TutorialCharacterCombatController::TakeDamageAnimations();
    engine::Device::LightTap();
}

}  // namespace Glimmets::PvP::Tutorial
