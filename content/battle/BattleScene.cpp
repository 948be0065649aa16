/*
 * Assembles the battle scene and the waiting room scene in code from content data. For the battle
 * it creates the event objects, puts the controllers on one shared object, then adds cameras, HUD,
 * mode rules and the endgame panel, and records the main parts in a service component through
 * which they can be found. The order matters near the end: the mode rules need the HUD's slot, and
 * the treasure hunt rules are taken from what the mode step stored. Parts whose prefab is not
 * registered are logged and left empty.
 */
#include "content/battle/BattleScene.h"

#include <fstream>
#include <sstream>

#include "battle/arena/CollectableGenerator.h"
#include "battle/arena/DeathZoneController.h"
#include "battle/camera/AudioListenerSwapper.h"
#include "battle/camera/CameraShaker.h"
#include "battle/camera/PvPCameraController.h"
#include "battle/camera/ScreenManager.h"
#include "battle/characters/buffs/PvpCharacterBuffController.h"
#include "battle/characters/rage/PvpCharacterRageController.h"
#include "battle/events/BattleEvents.h"
#include "battle/flow/PvPCountdownController.h"
#include "battle/flow/PvPGlimmetReviveController.h"
#include "battle/flow/PvPModeController.h"
#include "battle/interfaces/ITreasureHuntRules.h"
#include "battle/interfaces/PvPUIController.h"
#include "battle/log/PvPAnalyticsController.h"
#include "battle/scene/PvPCombatController.h"
#include "battle/scene/PvPControllerService.h"
#include "battle/scene/PvPMapCreator.h"
#include "battle/scene/RandomNameGenerator.h"
#include "battle/sync/PvpSocketController.h"
#include "battle/waiting/WaitingRoomManager.h"
#include "content/battle/ArenaContent.h"
#include "content/battle/BattleHudPrefabs.h"
#include "content/battle/BattleSceneData.h"
#include "content/battle/EndgamePanelPrefab.h"
#include "content/battle/PlayerTemplate.h"
#include "content/bots/BotTemplate.h"
#include "engine/AssetCatalogue.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/audio/AudioListener.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/NoisePerlin.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/TextLabel.h"
#include "lobby/results/EndgamePanel.h"
#include "modes/duel/DuelCombatInterface.h"
#include "modes/team/TeamCombatInterface.h"
#include "online/catalogue/DataAsset.h"
#include "online/user/PlaySettings.h"

namespace Glimmets::Content {
namespace {

using engine::GameObject;

constexpr const char* kBattleSceneData = "BattleScene";
constexpr const char* kWaitingRoomData = "WaitingRoom";
constexpr const char* kBattleHud = "BattleHud";
constexpr const char* kIntroClip = "Intro";
constexpr const char* kBotNames = "data/BotNames.txt";
constexpr const char* kHighPingIcon = "HighPingIcon";

engine::Vector3 Vec3(const std::vector<float>& v, const engine::Vector3& otherwise) {
    // Fewer than three numbers, including an empty list, select the fallback; numbers past the
    // third are ignored.
    return v.size() >= 3 ? engine::Vector3(v[0], v[1], v[2]) : otherwise;
}

// A registered prefab; an empty one (logged) when it is not registered.
engine::Prefab PrefabOf(const char* key) {
    // Returns a copy, so the caller's prefab does not depend on the catalogue's asset. The empty
    // prefab returned on failure has no build function, and code that builds at once must test for
    // that.
    if (auto asset = Catalogue().Load(key); asset && asset->prefab)
        return *asset->prefab;
    engine::Log::Error(std::string("No template \"") + key + "\" for the battle");
    return {};
}

std::string BotNames() {
    std::ifstream file(Catalogue().contentFolder() / kBotNames);
    // A missing file is logged but does not stop the scene: nothing is streamed from it and the
    // result is an empty string.
    if (!file)
        engine::Log::Error(std::string("Bot names not found: ") + kBotNames);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void AddBattleEvents(engine::Scene& scene) {
    // Created before the controllers and rules, so the scene holds its events by the time those
    // are made.
    GameObject& events = scene.CreateGameObject("BattleEvents");
    events.AddComponent<PvP::GlimmetDeadEvent>();
    events.AddComponent<PvP::GlimmetReviveEvent>();
    events.AddComponent<PvP::DamageDoneEvent>();
    events.AddComponent<PvP::TreasureCaseBreakEvent>();
    events.AddComponent<PvP::TreasureCarrierCharacterChangeEvent>();
    events.AddComponent<PvP::EnterBattleEvent>();
}

PvP::PvPCameraController& AddCameras(engine::Scene& scene, const BattleSceneData& data) {
    GameObject& main = scene.CreateGameObject("BattleCamera");
    auto& camera = main.AddComponent<engine::Camera>();
    main.AddComponent<engine::CameraBrain>();
    auto& screen = main.AddComponent<ScreenManager>();
    // One real camera is shared: the screen manager gets it together with the background colour,
    // and the camera controller gets it beside its two virtual cameras.
    screen.mainCamera = &camera;
    screen.backgroundColor =
        engine::Color::ParseHtml(data.BackgroundColor).value_or(engine::Color::black);
    auto& cameras =
        scene.CreateGameObject("PvPCameraController").AddComponent<PvP::PvPCameraController>();
    cameras.MainCamera = &camera;
    // What is stored is the rig's shaker, which itself points to the virtual camera, so both can
    // be reached from this one field.
    cameras.DuelCamera = &AddVirtualCamera(scene, "DuelCamera", data.DuelCamera, data);
    cameras.ShowdownCamera = &AddVirtualCamera(scene, "ShowdownCamera", data.ShowdownCamera, data);
    return cameras;
}

GameObject& UiChild(GameObject& parent, const char* name, const engine::Vector2& size) {
    GameObject& child = GameObject::Create(name, &parent);
    engine::RectTransform::Of(child).SetSizeDelta(size);
    return child;
}

// A screen canvas scaled from 1920 x 1080, the reference of its children's places and sizes.
GameObject& Canvas(engine::Scene& scene, const char* name, int sortingOrder) {
    GameObject& object = scene.CreateGameObject(name);
    engine::RectTransform::Of(object);
    object.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
    object.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1920.0f, 1080.0f});
    return object;
}

// The disconnected panel and the ping label and icon.
void AddSyncOverlay(engine::Scene& scene, PvP::PvpSocketController& sync,
                    const BattleSceneData& data) {
    GameObject& overlay = Canvas(scene, "SyncOverlay", data.OverlaySortingOrder);
    GameObject& panel = UiChild(overlay, "DisconnectedPanel", {1920, 1080});
    panel.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
    UiChild(panel, "Text", {1200, 120})
        .AddComponent<engine::TextLabel>()
        .SetText(data.DisconnectedText);
    sync._disconnectedPanel = &panel;
    GameObject& ping = UiChild(overlay, "Ping", {160, 40});
    // Offsets are from the centre of the 1920 x 1080 reference. The label is 160 wide, so it spans
    // x = 780 to 940, just inside the right edge at 960. The icon, 40 wide at 760, ends at 780 and
    // so touches the label's left side; moving or resizing one means adjusting the other.
    engine::RectTransform::Of(ping).SetAnchoredPosition({860, 500});
    sync._pingText = &ping.AddComponent<engine::TextLabel>();
    GameObject& icon = UiChild(overlay, "HighPingIcon", {40, 40});
    engine::RectTransform::Of(icon).SetAnchoredPosition({760, 500});
    // The sprite name is registered before the image below refers to it.
    engine::SpriteRegistry::current().Register(kHighPingIcon);
    icon.AddComponent<engine::Image>().SetSprite(kHighPingIcon);
    icon.SetActive(false);
    sync._pingImage = &icon;
}

// The start-up scene's audio listener, which the battle's own replaces.
engine::AudioListener* StartUpListener() {
    // The battle can also be opened without the start-up scene loaded; the result is then null, as
    // it is when that scene has no listener.
    auto* startUp = engine::Engine::Current().scenes().GetSceneByName("InitializingScene");
    if (!startUp)
        return nullptr;
    for (GameObject* root : startUp->GetRootGameObjects())
        if (auto* listener = root->GetComponentInChildren<engine::AudioListener>(true))
            return listener;
    return nullptr;
}

PvP::PvPUIController* AddHud(engine::Scene& scene) {
    engine::Prefab hud = PrefabOf(kBattleHud);
    // Tested before any object is created, so a missing prefab leaves no empty HUD root in the
    // scene. The null result also makes the mode step skip its rules.
    if (!hud.build)
        return nullptr;
    GameObject& root = scene.CreateGameObject(kBattleHud);
    hud.build(root);
    return root.GetComponent<PvP::PvPUIController>();
}

// Each mode's rules with its HUD in the HUD's mode slot, inactive until the match flow starts
// the selected one; the Team HUD hides the HUD's combat panel while its player spectates; the Duel
// HUD's timer label and last-seconds countdown go to the round countdown, which the Duel rules
// run.
void AddModeRules(PvP::PvPUIController* ui, PvP::PvPModeController& flow,
                  PvP::PvPCountdownController& countdown) {
    // Pairs each prefab key with the flow's member that receives its rules, so one loop fills
    // seven different fields. A new mode needs a line here as well as a registered prefab under
    // the same key.
    const std::pair<const char*, engine::Ref<PvP::IModeRules> PvP::PvPModeController::*> modes[] = {
        {"DuelCombatInterface", &PvP::PvPModeController::DuelCombatInterface},
        {"DeathmatchCombatInterface", &PvP::PvPModeController::DeathmatchCombatInterface},
        {"WantedCombatInterface", &PvP::PvPModeController::WantedCombatInterface},
        {"TreasureHuntCombatInterface", &PvP::PvPModeController::TreasureHuntCombatInterface},
        {"ContagionCombatInterface", &PvP::PvPModeController::ContagionCombatInterface},
        {"TeamCombatInterface", &PvP::PvPModeController::TeamCombatInterface},
        {"ShootoutCombatInterface", &PvP::PvPModeController::ShootoutCombatInterface},
    };
    // Null when there is no HUD or it has no interface canvas. The prefabs are still looked up in
    // that case, so missing ones are logged, but nothing is built.
    GameObject* slot = ui && ui->InterfaceCanvas ? ui->InterfaceCanvas.Get() : nullptr;
    for (const auto& [key, rules] : modes) {
        engine::Prefab prefab = PrefabOf(key);
        if (!prefab.build || !slot)
            continue;
        GameObject& root = GameObject::Create(key, slot);
        prefab.build(root);
        // Writes through the member pointer: for "TeamCombatInterface" this sets
        // flow.TeamCombatInterface. Skipped modes keep an empty field, and the casts below then
        // give null.
        flow.*rules = root.GetComponent<PvP::IModeRules>();
    }
    // Team rules exist only if they were built under the slot, and the slot came from ui, so ui
    // can be used here without another null test.
    if (auto* team = dynamic_cast<PvP::UI::TeamCombatInterface*>(flow.TeamCombatInterface.Get()))
        if (auto* controls =
                ui->MainCanvas ? ui->MainCanvas->transform().Find(kCombatPanel) : nullptr)
            team->CombatPanel = &controls->gameObject();
    auto* duel = dynamic_cast<PvP::UI::DuelCombatInterface*>(flow.DuelCombatInterface.Get());
    // Returns early without Duel rules, so wiring for other modes has to go above this point.
    if (!duel)
        return;
    // The link runs both ways: the rules get the countdown to run, and the countdown gets the
    // labels it shows, which live in the Duel HUD.
    duel->CountdownController = &countdown;
    countdown.TimerText = duel->gameObject().GetComponentInChildren<PvP::TimerText>(true);
    if (auto* lastSeconds =
            duel->gameObject().GetComponentInChildren<PvP::DuelLastSecondCountDown>(true))
        countdown._battleCountdown = &lastSeconds->gameObject();
}

}  // namespace

PvP::CameraShaker& AddVirtualCamera(engine::Scene& scene, const char* name,
                                    const BattleCameraData& camera, const BattleSceneData& data) {
    GameObject& rig = scene.CreateGameObject(name);
    // The content gives the pitch in degrees, while the quaternion is built from radians. Only the
    // x axis turns, so a positive pitch tilts the view without any yaw or roll.
    rig.transform().SetRotation(glm::quat(glm::radians(engine::Vector3(camera.Pitch, 0, 0))));
    auto& virtualCamera = rig.AddComponent<engine::VirtualCamera>();
    // The fallback sits 14 up and 9 back from the followed target.
    virtualCamera.SetFollowOffset(Vec3(camera.FollowOffset, {0, 14, -9}));
    auto& noise = rig.AddComponent<engine::NoisePerlin>();
    noise.RotationAmplitude = Vec3(data.NoiseRotationAmplitude, engine::Vector3(1.0f));
    // With both gains at 0 the noise stays still, although its rotation amplitude is already set.
    noise.AmplitudeGain = 0;
    noise.FrequencyGain = 0;
    auto& shaker = rig.AddComponent<PvP::CameraShaker>();
    shaker.VirtualCam = &virtualCamera;
    const CameraShakeData& shakes = data.CameraShake;
    // Levels follow the order of this list: 1 is light, 2 medium and 3 strong. Reordering it would
    // change what a level number means to callers. The default shake has no level and is kept in
    // its own fields.
    int level = 1;
    for (const auto* shake :
         {&shakes.LightCameraShake, &shakes.MediumCameraShake, &shakes.StrongCameraShake})
        shaker.Shakes[level++] = {shake->Amplitude, shake->Frequency, shake->Duration};
    shaker._defaultDuration = shakes.DefaultCameraShake.Duration;
    shaker._defaultAmplitude = shakes.DefaultCameraShake.Amplitude;
    shaker._defaultFrequency = shakes.DefaultCameraShake.Frequency;
    // Both battle cameras leave here switched off, so neither drives the view until one is
    // enabled.
    virtualCamera.SetEnabled(false);
    return shaker;
}

void BuildBattleScene(engine::Scene& scene) {
    // Held until the function returns, so it spans all the creation and wiring below.
    engine::BuildScope build;
    const auto data = ReadSceneData<BattleSceneData>(kBattleSceneData, "data/BattleScene.json");
    AddBattleEvents(scene);

    GameObject& controllers = scene.CreateGameObject("PvPControllers");
    auto& service = controllers.AddComponent<PvP::PvPControllerService>();
    auto& roster = controllers.AddComponent<PvP::PvPCombatController>();
    // Copies of the templates are kept for later use. A missing one is logged here, while the
    // scene is built, rather than when a character is first needed.
    roster.PlayerTemplate = PrefabOf(kPlayerTemplate);
    roster.BotTemplate = PrefabOf(kBotTemplate);
    // Skills get a root object of their own, apart from the controllers.
    roster.SkillParent = &scene.CreateGameObject("SkillParent").transform();
    auto& names = controllers.AddComponent<PvP::RandomNameGenerator>();
    names._textAsset = BotNames();
    roster.RandomNameGenerator = &names;
    auto& sync = controllers.AddComponent<PvP::PvpSocketController>();
    sync._pvpCombatController = &roster;
    AddSyncOverlay(scene, sync, data);
    auto& mapCreator = controllers.AddComponent<PvP::PvPMapCreator>();
    GameObject& intro = scene.CreateGameObject("Intro");
    auto& introPlayer = intro.AddComponent<engine::AnimationPlayer>();
    // A clip without curves that does not loop: it gives the intro its length from the content and
    // animates nothing. The map creator finds it by the same name.
    introPlayer.AddClip({kIntroClip, data.IntroSeconds, false, {}});
    mapCreator._animation = &introPlayer;
    mapCreator._introClip = kIntroClip;
    auto& flow = controllers.AddComponent<PvP::PvPModeController>();
    auto& revive = controllers.AddComponent<PvP::PvPGlimmetReviveController>();
    revive._reviveTime = data.ReviveSeconds;
    flow.ReviveController = &revive;
    auto& countdown = controllers.AddComponent<PvP::PvPCountdownController>();
    auto& analytics = controllers.AddComponent<PvP::PvPAnalyticsController>();
    // Read once and passed to both builders, so the death zone and the pick-ups come from the same
    // record.
    const ArenaData arena = LoadArenaData();
    service.DeathZoneController = &BuildDeathZoneController(controllers, arena);
    service.CollectableGenerator = &BuildCollectableGenerator(controllers, arena);

    service.CombatController = &roster;
    service.SocketController = &sync;
    service.MapCreator = &mapCreator;
    service.PvPModeController = &flow;
    service.AnalyticsController = &analytics;
    service.CameraController = &AddCameras(scene, data);
    // May be null when the HUD prefab is missing; the call below accepts that.
    service.UIController = AddHud(scene);
    // Has to follow the HUD, whose slot holds the mode interfaces, and precede the treasure hunt
    // line, which reads a field this call fills.
    AddModeRules(service.UIController.Get(), flow, countdown);
    flow.EndgamePanel = &BuildEndgamePanel(scene);
    // Null when the mode was skipped or its rules do not implement this interface, so users of the
    // service have to test it.
    service.TreasureHuntRules =
        dynamic_cast<PvP::ITreasureHuntRules*>(flow.TreasureHuntCombatInterface.Get());
}

void BuildWaitingRoomScene(engine::Scene& scene) {
    engine::BuildScope build;
    const auto data = ReadSceneData<WaitingRoomData>(kWaitingRoomData, "data/WaitingRoom.json");
    GameObject& canvas = Canvas(scene, "WaitingRoomCanvas", data.SortingOrder);
    auto& count = UiChild(canvas, "RivalCountText", {400, 120}).AddComponent<engine::TextLabel>();
    GameObject& readyObject = UiChild(canvas, "ReadyButton", {360, 120});
    // Centred 300 reference pixels below the middle, under the rival count.
    engine::RectTransform::Of(readyObject).SetAnchoredPosition({0, -300});
    readyObject.AddComponent<engine::Image>();
    auto& ready = readyObject.AddComponent<engine::Button>();
    UiChild(readyObject, "Text", {360, 120})
        .AddComponent<engine::TextLabel>()
        .SetText(data.ReadyText);

    GameObject& room = scene.CreateGameObject("WaitingRoomManager");
    auto& manager = room.AddComponent<PvP::WaitingRoomManager>();
    // Either source is enough: the content's flag, or a mode already chosen in the play settings,
    // whatever that mode is.
    manager._autoReady = data.AutoReady || PlaySettings::Current().mode.has_value();
    manager._rivalCountText = &count;
    manager._readyButton = &ready;
    manager._failedHeader = data.FailedHeader;
    manager._failedInfo = data.FailedInfo;
    auto& swapper = room.AddComponent<PvP::AudioListenerSwapper>();
    // Looked up while the start-up scene may still be loaded. The swapper is handed null if no
    // listener was found.
    swapper._audioListener = StartUpListener();
}

}  // namespace Glimmets::Content
