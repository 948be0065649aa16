#pragma once

#include "engine/Ref.h"
#include "foundation/services/Service.h"

namespace Glimmets::PvP::Tutorial {

class TutorialCameraController;
class TutorialCombatController;
class TutorialController;
class TutorialMapCreator;
class TutorialUIController;

// The tutorial scene's one service: every tutorial class reaches the combat list, the camera,
// the HUD, the map and the step machine through it. Ready as soon as it begins.
class TutorialControllerService : public ServiceT<TutorialControllerService> {
public:
    engine::Ref<TutorialCombatController> CombatController;
    engine::Ref<TutorialCameraController> CameraController;
    engine::Ref<TutorialUIController> UIController;
    engine::Ref<TutorialMapCreator> MapCreator;
    engine::Ref<Tutorial::TutorialController> TutorialController;

    void Begin() override { SetReady(); }
};

}  // namespace Glimmets::PvP::Tutorial
