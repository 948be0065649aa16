#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/camera/VirtualCamera.h"

namespace Glimmets {

enum class CameraType {
    MainMenu = 0,
    Roster = 1,
    DetailsPanel = 2,
    TrophyRoad = 3,
    UnlockPanel = 4
};

// Switches the lobby's live virtual camera: one per screen, the rig blends between them.
class CameraController : public engine::Behaviour {
public:
    engine::Ref<engine::VirtualCamera> _mainMenuCam;
    engine::Ref<engine::VirtualCamera> _rosterCam;
    engine::Ref<engine::VirtualCamera> _detailsPanelCam;
    engine::Ref<engine::VirtualCamera> _trophyRoadCam;
    engine::Ref<engine::VirtualCamera> _unlockPanelCam;
    // The camera last enabled.
    engine::Ref<engine::VirtualCamera> ActiveCamera;

    // Starts on the main menu's camera.
    void Awake() override;
    // Disables the live camera, then enables the one of type; a value outside CameraType leaves
    // none enabled and ActiveCamera as it was.
    void SetCamera(CameraType type);

private:
    engine::VirtualCamera* CameraOf(CameraType type) const;
};

}  // namespace Glimmets
