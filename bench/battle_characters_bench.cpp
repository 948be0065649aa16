// Frame cost of a battle's characters: one local player moving and nine characters held by
// others or by bots, with their health, buffs, rage and form animation; no skill fires.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/camera/PvPCameraController.h"
#include "battle/characters/PvPGlimmetController.h"
#include "battle/characters/buffs/PvpCharacterBuffController.h"
#include "battle/characters/combat/PvPPlayerCombatController.h"
#include "battle/characters/evolution/GlimmetEvolveController.h"
#include "battle/characters/health/PvPCharacterHealthController.h"
#include "battle/characters/player/PvPPlayerSkillController.h"
#include "battle/characters/player/PvPPlayerStateMachine.h"
#include "battle/characters/rage/PvpCharacterRageController.h"
#include "battle/events/BattleEvents.h"
#include "battle/interfaces/PvPUIController.h"
#include "battle/interfaces/Skill.h"
#include "battle/interfaces/VariableJoystick.h"
#include "battle/scene/PvPCombatController.h"
#include "battle/scene/PvPControllerService.h"
#include "battle/sync/PvpSocketController.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/testing/TestWorld.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/services/ServiceLocator.h"
#include "online/protocol/SocketCommands.h"

namespace {

using namespace Glimmets;
using namespace Glimmets::PvP;

// A stick held in one direction for the whole run, so the local player has movement input in every
// measured frame.
class PushedStick : public VariableJoystick {
public:
    // Together with the 0.8 below this gives a vector of length 1, since 0.36 + 0.64 = 1: a full
    // push, not a partial one.
    float Horizontal() const override { return 0.6f; }
    float Vertical() const override { return 0.8f; }
    // Does nothing on purpose, so a reset cannot release the stick and stop the player.
    void Reset() override {}
};

// A skill that fills its slot and knows its owner but has no effect when used, which keeps skill
// work out of the frame cost.
class IdleSkill : public Skill {
public:
    void Init(PvPCharacterStateMachine& owner, const PvPGlimmetSkillData&, SkillTeam) override {
        CharacterStateMachine = &owner;
    }
    void SetSkillInfo() override {}
    void Use() override {}
    void BindToTargetingJoystick(TargetingJoystick&, bool) override {}
    void UnBindToTargetingJoystick() override {}
    void ResetSkill() override {}
    void AvailableSkillVisual() override {}
    void NonAvailableSkillVisual() override {}
    void SendProjectile(const engine::Vector3&) override {}
};

// A character shown from another client's reports: the body alone.
class HeldCharacter : public PvPCharacterStateMachine {
public:
    // The empty overrides from here to UnLockMovementWithStun mean that battle start, evolution,
    // skills, freezing and stuns change nothing through these hooks, so the body keeps its state
    // through the run.
    void OnBattleStart(bool) override {}
    void OnEvolutionUseComplete() override {}
    void OnEvolutionUse() override {}
    void OnSkillUse(SkillType) override {}
    void OnSkillUseComplete() override {}
    void SetHitbox() override {}
    void OnFreezeStateChanged(bool) override {}
    void LockMovementWithStun(float) override {}
    void UnLockMovementWithStun() override {}
    // The base runs first, then the character makes its own buff and rage controllers, which it
    // owns and which refer back to it. They put the cost of buffs and rage into the measured
    // frame.
    void GetServices() override {
        PvPCharacterStateMachine::GetServices();
        BuffController = std::make_unique<PvpCharacterBuffController>(*this);
        RageController = std::make_unique<PvpCharacterRageController>(*this);
    }
    // Goes straight to the death handling without passing through damage or health.
    void InstantKill() override { OnDeath(); }
};

// Describes a creature with two complete forms under one root. The prefab's lambda runs for
// whichever root it is given, so characters share no components.
engine::Prefab Creature() {
    return {"BenchCreature", [](engine::GameObject& root) {
                auto& glimmet = root.AddComponent<PvPGlimmetController>();
                auto& evolve = root.AddComponent<GlimmetEvolveController>();
                glimmet.GlimmetEvolveController = &evolve;
                glimmet.PersistentData.RotationDamping = 10;
                glimmet.PersistentData.SkillData.resize(3);
                // Each pass makes a form with its own three skills, animation player and animation
                // controller, so one character carries six skills. Forms are appended in order,
                // the first pass giving index 0 in GlimmetInGameDatas.
                for (int f = 0; f < 2; ++f) {
                    auto& form = engine::GameObject::Create("form", &root);
                    auto& data = form.AddComponent<GlimmetInGameData>();
                    for (int s = 0; s < 3; ++s) {
                        auto& skill = form.AddComponent<IdleSkill>();
                        // The loop index gives both the slot and the type, so the order of the
                        // enum decides which type a slot holds.
                        skill.SkillType = static_cast<SkillType>(s);
                        data.Skills[s] = &skill;
                    }
                    auto& player = form.AddComponent<engine::AnimationPlayer>();
                    // The clip names have to equal the strings set on the animation controller
                    // below.
                    for (const char* clip : {"idle", "walk", "run"})
                        player.AddClip({clip, 1, true, {}});
                    auto& animation = form.AddComponent<PvPGlimmetAnimationController>();
                    animation.AnimationPlayer = &player;
                    animation._idle = "idle";
                    animation._walk = "walk";
                    animation._run = "run";
                    // The controller gets a separate empty child as its root, so what it does to
                    // that transform does not touch the form object itself.
                    animation._root = &engine::GameObject::Create("model", &form).transform();
                    data.PvPGlimmetAnimationController = &animation;
                    evolve.GlimmetInGameDatas.emplace_back(&data);
                }
            }};
}

// Sets the hit points and speed and leaves the skill distances and cooldowns at their defaults,
// which is enough because the skills here do nothing. The level is filled before it is copied into
// the records around it.
Rival Participant(int id) {
    Rival rival;
    rival.id = id;
    LevelData level;
    level.hp = 1000;
    level.speed = 600;
    Glimmy glimmy;
    glimmy.levelData = level;
    InTeamGlimmetData owned;
    owned.Glimmy = glimmy;
    rival.glimmy = owned;
    return rival;
}

// Makes one character in a fixed order: components and their links, then identity, then the
// glimmet's data, health, roster entry and position. The template arguments pick the state machine
// and the combat controller, so the local player and the held characters share these steps.
template <class Character, class Combat>
Character& MakeCharacter(engine::testing::TestWorld& world, PvPCombatController& roster, int id,
                         std::vector<Rival>& rivals) {
    auto& object = world.Create("character");
    Character* character = nullptr;
    {
        // The links between the character, combat and health are set before this scope closes; the
        // id and the battle data follow after it.
        engine::BuildScope build;
        character = &object.AddComponent<Character>();
        auto& combat = object.AddComponent<Combat>();
        auto& health = object.AddComponent<PvPCharacterHealthController>();
        character->CombatController = &combat;
        // The links run both ways: the character points to its combat controller, which points
        // back to it and on to the health controller on the same object.
        combat.CharacterStateMachine = character;
        combat.CharacterHealthController = &health;
        // Decided at compile time: for other character types the branch is discarded, so they need
        // no CharacterController or SkillController member. It also makes this character the
        // roster's local player.
        if constexpr (std::is_same_v<Character, PvPPlayerStateMachine>) {
            character->CharacterController = &object.AddComponent<engine::CharacterController>();
            character->SkillController = &object.AddComponent<PvPPlayerSkillController>();
            roster.InstantiatedPlayer = character;
        }
    }
    character->Id = id;
    // The type follows from the id, not from the template argument, so the caller has to pair id 1
    // with the player class and the other ids with the held one.
    character->PlayerType = id == 1 ? PvPCharacterStateMachine::PlayerTypes::player
                                    : PvPCharacterStateMachine::PlayerTypes::remoteAI;
    // The next line passes a reference to this new element, so the caller must have reserved
    // enough room; growth on a later call would move the elements already handed out.
    rivals.push_back(Participant(id));
    character->InitializeWithGlimmet(Creature(), rivals.back());
    // Follows InitializeWithGlimmet, which brings in the level data with the character's hit
    // points.
    character->HealthController()->Init(*character, false, false);
    roster.AllPlayers.Add(id, character);
    // Places the characters in a row two units apart, from x = 2 for id 1 to x = 20 for id 10, so
    // none starts inside another.
    character->transform().SetPosition(engine::Vector3(static_cast<float>(id) * 2, 0, 0));
    return *character;
}

// Sets up the services and ten characters without an arena, then times single frames of one
// continuing world.
void BM_TenCharactersOneFrame(benchmark::State& state) {
    engine::testing::TestWorld world;
    world.Create("locator").AddComponent<ServiceLocator>();
    PvPCombatController* roster = nullptr;
    BattleStartEvent* battleStart = nullptr;
    {
        engine::BuildScope build;
        auto& events = world.Create("events");
        events.AddComponent<GlimmetDeadEvent>();
        events.AddComponent<DamageDoneEvent>();
        events.AddComponent<FreezeBattleEvent>();
        battleStart = &events.AddComponent<BattleStartEvent>();
        events.AddComponent<BattleFinishedEvent>();
        auto& scene = world.Create("scene");
        roster = &scene.AddComponent<PvPCombatController>();
        auto& ui = scene.AddComponent<PvPUIController>();
        // The stick is handed to the UI controller before Resolve and before the player is made,
        // so it is in place when the player is set up.
        ui.VariableJoystick = &world.Create("stick").AddComponent<PushedStick>();
        auto& cameras = scene.AddComponent<PvPCameraController>();
        cameras.MainCamera = &world.Create("camera").AddComponent<engine::Camera>();
        auto& service = world.Create("service").AddComponent<PvPControllerService>();
        service.CombatController = roster;
        service.UIController = &ui;
        service.CameraController = &cameras;
        service.SocketController = &scene.AddComponent<PvpSocketController>();
    }
    // Has to come before the characters, whose set-up looks up services; the events, controllers
    // and camera are in place by now.
    ServiceLocator::Instance()->Resolve();
    std::vector<Rival> rivals;
    // Room for all ten records up front keeps the references passed by MakeCharacter valid.
    rivals.reserve(10);
    MakeCharacter<PvPPlayerStateMachine, PvPPlayerCombatController>(world, *roster, 1, rivals);
    for (int id = 2; id <= 10; ++id)
        MakeCharacter<HeldCharacter, PvPCharacterCombatController>(world, *roster, id, rivals);
    // Fired after the last character has joined, so the start reaches a complete roster.
    battleStart->Fire(true);
    // Ten untimed frames keep first-frame work out of the result.
    world.Frames(10);
    for (auto _ : state)
        world.Frame();
    state.counters["characters"] = 10;
}
BENCHMARK(BM_TenCharactersOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
