#pragma once

#include <memory>
#include <optional>

#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "foundation/services/Service.h"
#include "online/data/BattleLog.h"
#include "online/protocol/SocketCommands.h"

namespace engine {
class Scene;
}

namespace Glimmets::PvP {

class IBattleMap;
class ICollectableGenerator;
class IDeathZone;
class ITreasureHuntRules;
class PvPAnalyticsController;
class PvPCameraController;
class PvPCombatController;
class PvPMapCreator;
class PvPModeController;
class PvPUIController;
class PvpSocketController;

// The battle scene's hub service: references to the scene's controllers (set in the editor) and
// the battle log. Its start hands the transport's start message to the map creator on the next
// frame. While enabled it kills every tween when the battle scene loads. Main thread only.
class PvPControllerService : public ServiceT<PvPControllerService> {
public:
    engine::Ref<PvPCombatController> CombatController;
    engine::Ref<PvPCameraController> CameraController;
    engine::Ref<PvPUIController> UIController;
    engine::Ref<IDeathZone> DeathZoneController;
    engine::Ref<PvPMapCreator> MapCreator;
    engine::Ref<PvP::PvPModeController> PvPModeController;
    engine::Ref<PvpSocketController> SocketController;
    engine::Ref<PvPAnalyticsController> AnalyticsController;
    engine::Ref<ICollectableGenerator> CollectableGenerator;
    // The current map's spawn points and death-zone shrink, as the mode rules use them.
    engine::Ref<IBattleMap> CurrentMap;
    // The TreasureHunt rules, which the TreasureHunt map hands its treasure cases.
    engine::Ref<ITreasureHuntRules> TreasureHuntRules;
    std::shared_ptr<Data::BattleLog> BattleLog = std::make_shared<Data::BattleLog>();

    // Editor flags: the tutorial scene's service; swapped ally and enemy effects; no cooldowns.
    bool IsTutorial = false;
    bool IsPlayerRedParticle = false;
    bool SkillCoolDownDeactive = false;

    // The running battle scene's service, or null.
    static PvPControllerService* Current();
    // Whether the running battle has had its gain message: it is over, whatever still plays.
    static bool BattleHasEnded();

    // SetBattleLog, then ProcessStartCommand.
    void Init() override;
    // Reports ready and starts the roster.
    void Begin() override;
    void Dispose() override;
    void OnEnable() override;
    void OnDisable() override;

    // A new battle log, which takes (and clears) the rematch flag.
    void SetBattleLog();
    // Posts the transport's start message (none when it has none) to InitializeControllers.
    void ProcessStartCommand();
    void InitializeControllers(std::optional<StartCommand> start);

private:
    void OnSceneLoaded(engine::Scene& scene);

    engine::ListenerToken sceneLoadedToken_ = 0;
};

}  // namespace Glimmets::PvP
