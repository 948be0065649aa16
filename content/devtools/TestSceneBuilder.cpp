/*
 * Builds the ordinary battle scene and then changes it into a test scene before anything in it
 * wakes. The battle service found in it leads to the combat controller, which receives the
 * learning-bot template, and to the cameras. Battle objects are looked up by type or by root name,
 * so the names used here must match those the battle scene gives. The new TestSceneSettings
 * component ends up with pointers to the roster, the HUD, the cameras and the panels.
 */
#include "content/devtools/TestSceneBuilder.h"

#include "battle/camera/PvPCameraController.h"
#include "battle/scene/PvPCombatController.h"
#include "battle/scene/PvPControllerService.h"
#include "content/battle/BattleScene.h"
#include "content/bots/BotTemplate.h"
#include "content/devtools/TestSceneData.h"
#include "devtools/agent/SelfPlayAgent.h"
#include "devtools/debug/SceneRestartButton.h"
#include "devtools/debug/SocketButton.h"
#include "devtools/test_scene/TestSceneSettings.h"
#include "engine/AssetCatalogue.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/TextLabel.h"

namespace Glimmets::Content {
namespace {

using engine::GameObject;

constexpr const char* kTestSceneData = "TestScene";

// Searches the roots in scene order and returns the first match, or null. If a scene held several
// such components, the others would go unnoticed.
template <class T>
T* InScene(engine::Scene& scene) {
    for (GameObject* root : scene.GetRootGameObjects())
        if (auto* found = root->GetComponentInChildren<T>(true))
            return found;
    return nullptr;
}

// Looks at root objects only. An object that has been given a parent is no longer found, which
// matters once the cameras are moved under the rig.
GameObject* RootNamed(engine::Scene& scene, const char* name) {
    for (GameObject* root : scene.GetRootGameObjects())
        if (root->name() == name)
            return root;
    return nullptr;
}

// The bot template with a self-play agent deciding every decisionPeriod fixed steps, its
// episodes interrupted after episodeSeconds.
engine::Prefab LearningBotTemplate(int decisionPeriod, float episodeSeconds) {
    // The bot template must already be registered in the catalogue. If it is not, the result is an
    // empty prefab, and the caller still goes on building the scene.
    auto bot = Catalogue().Load(kBotTemplate);
    if (!bot || !bot->prefab) {
        engine::Log::Error("No bot template for the learning bot");
        return {};
    }
    auto botPrefab = bot->prefab;
    // The closure keeps its own hold on the bot's prefab, so the learning bot can be built long
    // after this function has returned. The agent is added on top of the complete bot.
    return {kLearningBotTemplate, [botPrefab, decisionPeriod, episodeSeconds](GameObject& root) {
                botPrefab->build(root);
                auto& agent = root.AddComponent<PvP::SelfPlayAgent>();
                agent.DecisionPeriod = decisionPeriod;
                agent._episodeSeconds = episodeSeconds;
            }};
}

// Size and position are set in the parent's canvas units; the returned object has only its
// rectangle, and callers add the visible components.
GameObject& Widget(GameObject& parent, const char* name, const engine::Vector2& size,
                   const engine::Vector2& at) {
    GameObject& child = GameObject::Create(name, &parent);
    auto& rect = engine::RectTransform::Of(child);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return child;
}

// The name doubles as the label, so renaming a button also changes what it shows. The label covers
// the whole 320 by 90 area.
engine::Button& AddButton(GameObject& parent, const char* name, const engine::Vector2& at) {
    GameObject& object = Widget(parent, name, {320, 90}, at);
    object.AddComponent<engine::Image>();
    Widget(object, "Text", {320, 90}, {0, 0}).AddComponent<engine::TextLabel>().SetText(name);
    return object.AddComponent<engine::Button>();
}

// The settings panel with its developer buttons, the score label and the chat panel.
void AddPanels(engine::Scene& scene, PvP::TestSceneSettings& settings, const TestSceneData& data) {
    GameObject& canvas = scene.CreateGameObject("TestSceneCanvas");
    engine::RectTransform::Of(canvas);
    // The sorting order comes from the data so that these panels can be placed relative to the
    // battle HUD's canvas.
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(data.SortingOrder);
    canvas.AddComponent<engine::CanvasScaler>();

    GameObject& panel = Widget(canvas, "SettingsPanel", {900, 900}, {0, 0});
    panel.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
    auto& drop = panel.AddComponent<PvP::SocketButton>();
    drop._delay = data.SocketDropSeconds;
    // The listener refers to the SocketButton itself, which sits on the panel above this button in
    // the hierarchy.
    AddButton(panel, "DropConnection", {0, 300})
        .onClick.AddListener([&drop] { drop.ShutDownSocket(); }, &drop);
    auto& restart = panel.AddComponent<PvP::SceneRestartButton>();
    // No listener is added here; the component gets the button instead and has to connect it
    // itself.
    restart._restartSceneButton = &AddButton(panel, "RestartScene", {0, 180});
    settings.SettingsPanel = &panel;

    GameObject& scores = Widget(canvas, "Scores", {600, 160}, {0, 450});
    settings.scores = &scores.AddComponent<engine::TextLabel>();
    // The scores and the chat start hidden, while the settings panel is left active.
    // TestSceneSettings holds what it needs to show them later.
    scores.SetActive(false);

    GameObject& chat = Widget(canvas, "ChatPanel", {1200, 900}, {0, 0});
    chat.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.8f});
    settings.chatText =
        &Widget(chat, "Transcript", {1100, 700}, {0, 80}).AddComponent<engine::TextLabel>();
    settings.chatInputField =
        &Widget(chat, "Input", {900, 100}, {-100, -380}).AddComponent<engine::TextInput>();
    // Sending goes through settings.Chat(), so the transcript and the input field are handed to
    // settings beforehand.
    AddButton(chat, "Send", {470, -380})
        .onClick.AddListener([&settings] { settings.Chat(); }, &settings);
    chat.SetActive(false);
    settings.ChatPanel = &chat;
}

}  // namespace

void BuildTestScene(engine::Scene& scene) {
    // One scope: nothing of the battle scene wakes before the test scene has changed it.
    engine::BuildScope build;
    // Has to come first: every lookup below searches what this call has created.
    BuildBattleScene(scene);
    const auto data = ReadSceneData<TestSceneData>(kTestSceneData, "data/TestScene.json");
    auto* service = InScene<PvP::PvPControllerService>(scene);
    // Without a service or combat controller the function stops here and leaves the plain battle
    // scene, with neither test controller nor panels.
    if (!service || !service->CombatController) {
        engine::Log::Error("The test scene has no battle service");
        return;
    }
    // Characters are spawned by the test controller: no start message is set up.
    service->MapCreator = nullptr;
    auto& roster = *service->CombatController;
    // Set on the roster within the build scope, so the template is in place before the combat
    // controller wakes.
    roster.LearningAgentTemplate = LearningBotTemplate(data.DecisionPeriod, data.EpisodeSeconds);

    GameObject& object = scene.CreateGameObject("TestSceneSettings");
    auto& settings = object.AddComponent<PvP::TestSceneSettings>();
    settings.ResultsPath = data.ResultsPath;
    settings.PvPCombatController = &roster;
    // Stays null if the battle scene has no root with this name.
    settings.CombatButtons = RootNamed(scene, "BattleHud");
    GameObject& rig = scene.CreateGameObject("Cameras");
    // The three cameras are gathered under one parent so that settings can handle them as a unit.
    // A missing camera is skipped. Inside the loop, object is the camera and hides the settings
    // object of the same name.
    for (const char* camera : {"BattleCamera", "DuelCamera", "ShowdownCamera"})
        if (GameObject* object = RootNamed(scene, camera))
            object->transform().SetParent(&rig.transform());
    settings.Cameras = &rig;
    // Reached through the camera controller's own pointer, not by name, so it works although the
    // cameras have just been moved below the rig. Without a controller or a duel camera, cam is
    // not assigned.
    if (auto* cameras = service->CameraController.Get(); cameras && cameras->DuelCamera)
        settings.cam = cameras->DuelCamera->gameObject().GetComponent<engine::VirtualCamera>();
    AddPanels(scene, settings, data);
}

}  // namespace Glimmets::Content
