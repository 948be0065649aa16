#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/camera/PvPCameraController.h"
#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/characters/PvPGlimmetController.h"
#include "battle/characters/buffs/PvpCharacterBuffController.h"
#include "battle/characters/combat/PvPPlayerCombatController.h"
#include "battle/characters/evolution/GlimmetEvolveController.h"
#include "battle/characters/evolution/PvPPlayerEvolutionController.h"
#include "battle/characters/health/PvPCharacterHealthController.h"
#include "battle/characters/health/PvPPlayerHealthController.h"
#include "battle/characters/player/PvPPlayerSkillController.h"
#include "battle/characters/player/PvPPlayerStateMachine.h"
#include "battle/characters/player/PvPPlayerStates.h"
#include "battle/characters/rage/PvpCharacterRageController.h"
#include "battle/events/BattleEvents.h"
#include "battle/interfaces/IDeathZone.h"
#include "battle/interfaces/PvPUIController.h"
#include "battle/scene/PvPCombatController.h"
#include "battle/scene/PvPControllerService.h"
#include "battle/sync/PvpSocketController.h"
#include "engine/testing/TestWorld.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/services/ServiceLocator.h"
#include "online/protocol/SocketCommands.h"
#include "tests/battle/support/BattleFakes.h"

namespace Glimmets::PvP::testing {

// A character driven by nobody: the body alone, dying when its health says so (as a bot does).
class TestCharacter : public PvPCharacterStateMachine {
public:
    std::vector<std::string> calls;

    void OnBattleStart(bool) override { calls.push_back("battleStart"); }
    void OnEvolutionUseComplete() override { calls.push_back("evolutionComplete"); }
    void OnEvolutionUse() override { calls.push_back("evolution"); }
    void OnSkillUse(SkillType) override { IsUsingSkill = true; }
    void OnSkillUseComplete() override { IsUsingSkill = false; }
    void SetHitbox() override {}
    void OnFreezeStateChanged(bool) override {}
    void LockMovementWithStun(float) override { IsStunned = true; }
    void UnLockMovementWithStun() override { EndStun(); }
    void GetServices() override;
    void InstantKill() override { OnDeath(); }
    void OnDeath() override;

private:
    engine::ListenerToken deathToken_ = 0;
};

// Level stats of a participant; everything else zero.
struct RivalSpec {
    int id = 2;
    int team = 0;
    int hp = 100;
    int speed = 600;
    float skill1Dst = 1.5f;
};

// The battle scene as the characters see it: the locator, the events, the hub with its roster,
// sync (sending to a fake link), HUD (fake widgets) and cameras, and a two-form test creature.
class BattleWorld {
public:
    BattleWorld();
    ~BattleWorld();

    static Rival MakeRival(const RivalSpec& spec);
    // Remote flags and the start level.
    void SetRemote(bool evolveActive, bool withCooldown, int startLevel = 1);
    // A creature of `forms` forms, each with three fake skills and an animation controller
    // (withMovementClips: walk and run clips exist).
    static engine::Prefab CreaturePrefab(int forms = 2, bool withMovementClips = true);

    // The local player built the way the battle set-up builds it.
    PvPPlayerStateMachine& MakePlayer(const RivalSpec& spec = {1, 0, 100, 600, 1.5f});
    // Another participant, held by nobody on this client unless its type says so.
    TestCharacter& MakeCharacter(
        const RivalSpec& spec,
        PvPCharacterStateMachine::PlayerTypes type = PvPCharacterStateMachine::PlayerTypes::rival);

    // Echoes every health datagram sent so far (as the battle server returns them), and the
    // corrections those echoes make the owners send.
    void EchoHealth();
    void StartBattle() { battleStart->Fire(true); }

    engine::testing::TestWorld world;
    ServiceLocator* locator = nullptr;
    PvPControllerService* service = nullptr;
    PvPCombatController* roster = nullptr;
    PvpSocketController* sync = nullptr;
    PvPUIController* ui = nullptr;
    PvPCameraController* cameras = nullptr;
    engine::Camera* camera = nullptr;
    IDeathZone* deathZone = nullptr;
    FakeCollectableGenerator* drops = nullptr;
    FakeVariableJoystick* stick = nullptr;
    FakeTargetingJoystick* autoAttack = nullptr;
    std::vector<FakeTargetingJoystick*> skillJoysticks;
    FakeEvolutionButton* evolveButton = nullptr;
    FakeDeadPanel* deadPanel = nullptr;
    GlimmetDeadEvent* deadEvent = nullptr;
    FreezeBattleEvent* freeze = nullptr;
    BattleStartEvent* battleStart = nullptr;
    std::shared_ptr<FakeDatagramLink> link = std::make_shared<FakeDatagramLink>();
    std::vector<GlimmetDeathInfo> deaths;

private:
    void Wire(PvPCharacterStateMachine& character, PvPCharacterCombatController& combat,
              PvPCharacterHealthController& health);
    void Register(PvPCharacterStateMachine& character, const RivalSpec& spec);

    std::vector<Rival> rivals_;
};

}  // namespace Glimmets::PvP::testing
