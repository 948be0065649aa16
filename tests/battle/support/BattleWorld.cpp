/*
 * Builds a battle scene around fake widgets and a fake link, then adds participants to it. The
 * constructor creates the locator, the events, the HUD and the service hub, and resolves the
 * locator once these are linked. MakePlayer and MakeCharacter each assemble a body, connect its
 * controllers with Wire and pass it to Register, which gives it a creature and a place in the
 * roster. Health changes leave through the link and come back only when EchoHealth feeds them to
 * the socket controller.
 */
#include "tests/battle/support/BattleWorld.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "online/config/RemoteConfig.h"

namespace Glimmets::PvP::testing {

// Runs the base lookup first, then creates the buff and rage controllers, which take this
// character. The health listener is what turns a health death into a character death; a character
// without a health controller dies only by a direct OnDeath or InstantKill.
void TestCharacter::GetServices() {
    PvPCharacterStateMachine::GetServices();
    BuffController = std::make_unique<PvpCharacterBuffController>(*this);
    RageController = std::make_unique<PvpCharacterRageController>(*this);
    if (auto* health = HealthController())
        deathToken_ = health->OnDeath.Add(
            [this] {
                // InstantKill reaches OnDeath without going through health, so a character already
                // marked dead is not killed a second time here.
                if (!IsDead)
                    OnDeath();
            },
            this);
}

// The base handles the death before the combat controller hears of it. The check covers a
// character that has not been through Wire.
void TestCharacter::OnDeath() {
    PvPCharacterStateMachine::OnDeath();
    if (CombatController)
        CombatController->OnDeath();
}

BattleWorld::BattleWorld() {
    // The locator comes first so that Instance() has an object to return before the rest of the
    // scene is built.
    world.Create("locator").AddComponent<ServiceLocator>();
    locator = ServiceLocator::Instance();
    {
        // The scope covers both the adding of components and the links between them, so a new
        // widget or controller should be connected before the closing brace.
        engine::BuildScope build;
        auto& events = world.Create("events");
        deadEvent = &events.AddComponent<GlimmetDeadEvent>();
        events.AddComponent<DamageDoneEvent>();
        freeze = &events.AddComponent<FreezeBattleEvent>();
        battleStart = &events.AddComponent<BattleStartEvent>();
        events.AddComponent<BattleFinishedEvent>();

        auto& hud = world.Create("hud");
        ui = &hud.AddComponent<PvPUIController>();
        stick = &world.Create("stick", &hud).AddComponent<FakeVariableJoystick>();
        autoAttack = &world.Create("auto", &hud).AddComponent<FakeTargetingJoystick>();
        // Two skill joysticks, named skill0 and skill1, sit beside the separate auto attack one.
        for (int i = 0; i < 2; ++i)
            skillJoysticks.push_back(&world.Create("skill" + std::to_string(i), &hud)
                                          .AddComponent<FakeTargetingJoystick>());
        evolveButton = &world.Create("evolve", &hud).AddComponent<FakeEvolutionButton>();
        deadPanel = &world.Create("dead", &hud).AddComponent<FakeDeadPanel>();
        ui->VariableJoystick = stick;
        ui->AutoAttackJoystick = autoAttack;
        for (auto* j : skillJoysticks)
            ui->SkillJoysticks.emplace_back(j);
        ui->EvolutionButton = evolveButton;
        ui->PlayerDeadPanel = deadPanel;

        auto& scene = world.Create("scene");
        roster = &scene.AddComponent<PvPCombatController>();
        sync = &scene.AddComponent<PvpSocketController>();
        cameras = &scene.AddComponent<PvPCameraController>();
        drops = &scene.AddComponent<FakeCollectableGenerator>();
        deathZone = &scene.AddComponent<FakeDeathZone>();
        camera = &world.Create("camera").AddComponent<engine::Camera>();
        cameras->MainCamera = camera;
        // The hub is filled last because it points at the components made above.
        service = &world.Create("service").AddComponent<PvPControllerService>();
        service->CombatController = roster;
        service->SocketController = sync;
        service->UIController = ui;
        service->CameraController = cameras;
        service->CollectableGenerator = drops;
        service->DeathZoneController = deathZone;
    }
    // The link goes in before the locator resolves, and both wait until the build scope has
    // closed.
    sync->SetLink(link);
    locator->Resolve();
    // Each death is kept in order for tests to read. The listener captures this, so the world must
    // stay at one address.
    deadEvent->Subscribe([this](GlimmetDeathInfo info) { deaths.push_back(info); });
    // Evolution starts switched off, at the default start level of 1. A test that needs it calls
    // SetRemote before the code that reads the flags.
    SetRemote(false, false);
}

BattleWorld::~BattleWorld() = default;

// Only id, team, hp, speed and the first skill's range follow the spec; the other stats are fixed,
// so tests can count on them. Id 2 gives the name "user2", attacks of 30, 40 and 50, and cooldowns
// of 1, 4 and 6.
Rival BattleWorld::MakeRival(const RivalSpec& spec) {
    Rival rival;
    rival.id = spec.id;
    rival.team = spec.team;
    rival.name = "user" + std::to_string(spec.id);
    LevelData level;
    level.hp = spec.hp;
    level.speed = spec.speed;
    level.skill1Atk = 30;
    level.skill2Atk = 40;
    level.skill3Atk = 50;
    level.skill1Dst = spec.skill1Dst;
    level.skill2Dst = 6;
    level.skill3Dst = 8;
    level.skill1Cd = 1;
    level.skill2Cd = 4;
    level.skill3Cd = 6;
    level.skill1Rds = 0.5f;
    level.skill2PrjctlSpd = 900;
    Glimmy glimmy;
    glimmy.assetCode = "TEST";
    glimmy.levelData = level;
    InTeamGlimmetData owned;
    owned.Glimmy = glimmy;
    rival.glimmy = owned;
    return rival;
}

void BattleWorld::SetRemote(bool evolveActive, bool withCooldown, int startLevel) {
    // The values are written as config defaults, with start level widened to the 64-bit integer
    // type used for numbers here.
    RemoteConfig::GetInstance().firebase().SetDefaults(
        {{"all_glimmet_start_level_index", static_cast<std::int64_t>(startLevel)},
         {"player_evolve_active", evolveActive},
         {"evolve_button_activated_with_cooldown", withCooldown}},
        nullptr);
}

engine::Prefab BattleWorld::CreaturePrefab(int forms, bool withMovementClips) {
    // Captured by value, because the builder is returned inside the prefab and runs after these
    // parameters are gone.
    return {"TestCreature", [forms, withMovementClips](engine::GameObject& root) {
                auto& glimmet = root.AddComponent<PvPGlimmetController>();
                auto& evolve = root.AddComponent<GlimmetEvolveController>();
                glimmet.GlimmetEvolveController = &evolve;
                glimmet.PersistentData.AssetCode = "TEST";
                glimmet.PersistentData.RotationDamping = 10;
                glimmet.PersistentData.HitboxRadius = 0.6f;
                // One entry for each of the three skills added to a form below.
                glimmet.PersistentData.SkillData.resize(3);
                // Forms are appended in order, so with two of them index 0 of GlimmetInGameDatas
                // is "form1" and index 1 is "form2".
                for (int f = 0; f < forms; ++f) {
                    auto& form = engine::GameObject::Create("form" + std::to_string(f + 1), &root);
                    auto& data = form.AddComponent<GlimmetInGameData>();
                    for (int s = 0; s < 3; ++s) {
                        auto& skill = form.AddComponent<FakeSkill>();
                        // The slot number doubles as the SkillType value, which keeps Skills[s]
                        // and the skill's own type in agreement.
                        skill.SkillType = static_cast<SkillType>(s);
                        data.Skills[s] = &skill;
                    }
                    auto& player = form.AddComponent<engine::AnimationPlayer>();
                    player.AddClip({"idle", 1, true, {}});
                    if (withMovementClips) {
                        player.AddClip({"walk", 1, true, {}});
                        player.AddClip({"run", 1, true, {}});
                    }
                    player.AddClip({"evolve", 0.5f, false, {}});
                    auto& model = engine::GameObject::Create("model", &form);
                    auto& renderer = model.AddComponent<engine::MeshRenderer>();
                    renderer.SetMaterials({std::make_shared<engine::Material>()});
                    auto& animation = form.AddComponent<PvPGlimmetAnimationController>();
                    animation.AnimationPlayer = &player;
                    animation._idle = "idle";
                    // The names follow the same flag as the clips, so the controller is not given
                    // a clip the player lacks.
                    animation._walk = withMovementClips ? "walk" : "";
                    animation._run = withMovementClips ? "run" : "";
                    animation.Evolution = "evolve";
                    animation._root = &model.transform();
                    animation._takeDamageAnimatedRenderers.emplace_back(&renderer);
                    data.PvPGlimmetAnimationController = &animation;
                    evolve.GlimmetInGameDatas.emplace_back(&data);
                }
            }};
}

// Links body, combat and health to each other. It is called inside the build scope, before
// Register uses the controllers.
void BattleWorld::Wire(PvPCharacterStateMachine& character, PvPCharacterCombatController& combat,
                       PvPCharacterHealthController& health) {
    character.CombatController = &combat;
    combat.CharacterStateMachine = &character;
    combat.CharacterHealthController = &health;
}

// Identity is set before the creature is built, and health is initialised after it, once the
// rival's stats have been handed over. The roster comes last, so it receives a finished character.
// Its key is spec.id, so participants in one world need different ids.
void BattleWorld::Register(PvPCharacterStateMachine& character, const RivalSpec& spec) {
    rivals_.push_back(MakeRival(spec));
    character.Id = spec.id;
    character.Team = spec.team;
    character.InitializeWithGlimmet(CreaturePrefab(), rivals_.back());
    if (auto* health = character.HealthController())
        health->Init(character, false, false);
    roster->AllPlayers.Add(spec.id, &character);
}

// Unlike MakeCharacter, this adds the movement, skill and evolution controllers of the local
// player.
PvPPlayerStateMachine& BattleWorld::MakePlayer(const RivalSpec& spec) {
    auto& object = world.Create("player");
    PvPPlayerStateMachine* player = nullptr;
    {
        engine::BuildScope build;
        player = &object.AddComponent<PvPPlayerStateMachine>();
        player->CharacterController = &object.AddComponent<engine::CharacterController>();
        player->SkillController = &object.AddComponent<PvPPlayerSkillController>();
        auto& combat = object.AddComponent<PvPPlayerCombatController>();
        auto& health = object.AddComponent<PvPPlayerHealthController>();
        player->PvPCharacterEvolutionController =
            &object.AddComponent<PvPPlayerEvolutionController>();
        Wire(*player, combat, health);
    }
    // Set before Register, so the roster already knows the local player while the creature is
    // initialised. A second call replaces it.
    roster->InstantiatedPlayer = player;
    Register(*player, spec);
    return *player;
}

TestCharacter& BattleWorld::MakeCharacter(const RivalSpec& spec,
                                          PvPCharacterStateMachine::PlayerTypes type) {
    auto& object = world.Create("character" + std::to_string(spec.id));
    TestCharacter* character = nullptr;
    {
        engine::BuildScope build;
        character = &object.AddComponent<TestCharacter>();
        auto& combat = object.AddComponent<PvPCharacterCombatController>();
        auto& health = object.AddComponent<PvPCharacterHealthController>();
        Wire(*character, combat, health);
    }
    // Set before Register, so the type is in place when the creature and health are initialised.
    character->PlayerType = type;
    Register(*character, spec);
    return *character;
}

void BattleWorld::EchoHealth() {
    // An applied echo may make the owner send a correction; that one is echoed too.
    for (int round = 0; round < 4 && !link->HealthSent().empty(); ++round) {
        auto sent = link->HealthSent();
        // Cleared before applying, so that what is left afterwards is only what the echoes caused.
        // Clearing later would throw the corrections away.
        link->Clear();
        for (const auto& health : sent)
            sync->ApplyUserHealth(health);
    }
}

}  // namespace Glimmets::PvP::testing
