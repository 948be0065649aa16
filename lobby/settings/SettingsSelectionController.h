#pragma once

#include "engine/Behaviour.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"

namespace Glimmets {
class AnalyticsService;
class BackButton;
class GraphicSettingsService;
class PvPBaseSceneControllerService;
class SoundSettingsService;
}  // namespace Glimmets

namespace Glimmets::PvPBase {

// Opens and closes the settings screen and applies the stored settings when the lobby starts.
class SettingsSelectionController : public engine::Behaviour {
public:
    engine::Ref<SoundSettingsService> soundSettingsService;
    engine::Ref<GraphicSettingsService> graphicSettingsService;
    engine::Ref<BackButton> _backButton;

    void Awake() override;
    // Applies the sound and graphics settings.
    void Start() override;
    void OnDestroy() override;

    // Opens the screen and logs "settings_enter".
    void Initialize();
    void InitializeGUI();
    void OnMainMenu();
    void DisposeGUI();

private:
    engine::Ref<PvPBaseSceneControllerService> _pvpBaseSceneControllerService;
    engine::Ref<AnalyticsService> _analyticsService;
    engine::ListenerToken _backToken = 0;
};

}  // namespace Glimmets::PvPBase
