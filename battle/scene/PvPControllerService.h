#pragma once

#include <memory>

#include "engine/Ref.h"
#include "foundation/services/Service.h"
#include "online/data/BattleLog.h"

namespace Glimmets::PvP {

class IBattleMap;
class ICollectableGenerator;
class IDeathZone;
class ITreasureHuntRules;
class PvPCameraController;
class PvPCombatController;
class PvPUIController;
class PvpSocketController;

// The battle scene's hub service: references to the scene's controllers (set in the editor) and
// the battle log. Main thread only.
class PvPControllerService : public ServiceT<PvPControllerService> {
public:
    engine::Ref<PvPCombatController> CombatController;
    engine::Ref<PvPCameraController> CameraController;
    engine::Ref<PvPUIController> UIController;
    engine::Ref<PvpSocketController> SocketController;
    engine::Ref<ICollectableGenerator> CollectableGenerator;
    engine::Ref<IDeathZone> DeathZoneController;
    // The current map's spawn points and death-zone shrink, as the mode rules use them.
    engine::Ref<IBattleMap> CurrentMap;
    // The TreasureHunt rules, which the TreasureHunt map hands its treasure cases.
    engine::Ref<ITreasureHuntRules> TreasureHuntRules;
    std::shared_ptr<Data::BattleLog> BattleLog = std::make_shared<Data::BattleLog>();

    // Editor flags: the tutorial scene's service; swapped ally and enemy effects; no cooldowns.
    bool IsTutorial = false;
    bool IsPlayerRedParticle = false;
    bool SkillCoolDownDeactive = false;

    void Begin() override { SetReady(); }
};

}  // namespace Glimmets::PvP
