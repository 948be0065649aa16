/*
 * Fills the start-up scene in a fixed order: read the start-up values, register prefabs, skill
 * kits and templates, then place the objects. The values travel as one StartupContent, whose
 * splash length and hints go to the loading canvas and whose volume goes to the initial settings.
 * The loading panels and the popup blocker start inactive, and services on root objects of their
 * own hold references to them. The online parts come last, when the events and foundation services
 * are already in the scene.
 */
#include "content/scenes/InitializingSceneBuilder.h"

#include <memory>

#include "content/audio/MainMixer.h"
#include "content/battle/BattleHudPrefabs.h"
#include "content/battle/PlayerTemplate.h"
#include "content/bots/BotTemplate.h"
#include "content/creatures/CreatureTemplates.h"
#include "content/modes/ModeHudPrefabs.h"
#include "content/online/ConfigServicesContent.h"
#include "content/online/OnlineServicesContent.h"
#include "content/online/TransportContent.h"
#include "content/popups/PopupTemplates.h"
#include "content/skills/SkillKits.h"
#include "engine/AssetCatalogue.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/audio/AudioListener.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/loading/LoadingService.h"
#include "foundation/loading/SceneLoadService.h"
#include "foundation/popups/PopupControllerService.h"
#include "foundation/popups/PopupManager.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/startup/AssetLoaderService.h"
#include "foundation/startup/InitialSettingUpdater.h"
#include "foundation/startup/InitializingScene.h"

namespace Glimmets::Content {
namespace {

using engine::GameObject;

// The initializers are the fallbacks for keys the data file leaves out, so without the file the
// scene gets a 2-second splash, volume 0 and no hints.
struct StartupContent {
    float splashSeconds = 2.0f;
    int mixerOnVolume = 0;
    std::vector<std::string> hints;
};

// Registers the data file and loads it at once under the same name. When the load gives no asset
// or no data, the defaults are returned, so the scene is still built.
StartupContent ReadStartupContent(engine::AssetCatalogue& catalogue) {
    StartupContent content;
    catalogue.RegisterDataFile("StartupContent", "data/StartupContent.json");
    auto asset = catalogue.Load("StartupContent");
    if (!asset || !asset->data)
        return content;
    const auto& json = *asset->data;
    try {
        // value() returns its fallback for a missing key but throws on a value of the wrong type.
        // The reads run in order and stop at the first throw: with splashSeconds 3 and a text as
        // mixerOnVolume, the result is 3 seconds, volume 0 and no hints, even when the file lists
        // some.
        content.splashSeconds = json.value("splashSeconds", content.splashSeconds);
        content.mixerOnVolume = json.value("mixerOnVolume", content.mixerOnVolume);
        content.hints = json.value("hints", content.hints);
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error(std::string("StartupContent.json has a wrong value: ") + e.what());
    }
    return content;
}

GameObject& UiChild(GameObject& parent, const char* name) {
    GameObject& child = GameObject::Create(name, &parent);
    engine::RectTransform::Of(child);
    return child;
}

// The sorting order decides which canvas lies on top: the popups use 200 and the loading canvas
// 100, so a popup stays visible above the loading panels.
GameObject& ScreenCanvas(engine::Scene& scene, const char* name, int sortingOrder) {
    GameObject& object = scene.CreateGameObject(name);
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    object.AddComponent<engine::CanvasScaler>();
    return object;
}

void AddEvents(engine::Scene& scene) {
    GameObject& events = scene.CreateGameObject("Events");
    events.AddComponent<UserAuthDataSetEvent>();
    events.AddComponent<UserProfileDataFetchEvent>();
    events.AddComponent<UserProfileDataRequiredEvent>();
    events.AddComponent<LoadedSceneIsReadyEvent>();
    events.AddComponent<BackButtonPressedEvent>();
    events.AddComponent<PopupShowEvent>();
    events.AddComponent<PopupHideEvent>();
    events.AddComponent<BattleStartEvent>();
    events.AddComponent<BattleFinishedEvent>();
    events.AddComponent<FreezeBattleEvent>();
    events.AddComponent<LoadSceneEvent>();
    events.AddComponent<LoginUserInputEnterEvent>();
    events.AddComponent<RegisterUserInputEnterEvent>();
}

// Builds the canvas pieces first and the service after them, since the service is wired to them by
// reference. LoadingService sits on a root object of its own, so switching the canvas off does not
// switch the service off with it.
void AddLoading(engine::Scene& scene, const StartupContent& content) {
    GameObject& canvasObject = ScreenCanvas(scene, "LoadingCanvas", 100);
    auto& loadingCanvas = canvasObject.AddComponent<LoadingCanvas>();

    GameObject& splash = UiChild(canvasObject, "SplashPanel");
    splash.AddComponent<engine::Image>();
    auto& splashPlayer = splash.AddComponent<engine::AnimationPlayer>();
    // The clip lasts the configured splash time, does not loop and carries no events. Its name
    // must stay equal to the splashClip given to the service below.
    splashPlayer.AddClip({"Splash", content.splashSeconds, false, {}});
    splash.SetActive(false);

    GameObject& loadingPanel = UiChild(canvasObject, "LoadingPanel");
    loadingPanel.AddComponent<engine::Image>();
    auto& filler = UiChild(loadingPanel, "LoadingFiller").AddComponent<engine::Image>();
    filler.SetFillAmount(0);
    auto& hints = UiChild(loadingPanel, "Hint").AddComponent<RandomHintManager>();
    hints.hints = content.hints;
    // The label lives on the same object as the hint manager, so the two are switched on and off
    // together.
    hints.hintText = hints.gameObject().AddComponent<engine::TextLabel>();
    loadingPanel.SetActive(false);

    GameObject& loadingScreen = UiChild(canvasObject, "LoadingScreen");
    loadingScreen.SetActive(false);

    auto& loading = scene.CreateGameObject("LoadingService").AddComponent<LoadingService>();
    loading.loadingCanvas = loadingCanvas;
    loading.splashPanel = splash;
    loading.loadingPanel = loadingPanel;
    loading.loadingFiller = filler;
    loading.splashAnimation = splashPlayer;
    loading.splashClip = "Splash";
    loading.loadingScreen = loadingScreen;
    loading.randomHintManager = hints;
    // The canvas and its panels have separate active flags. Showing the loading panel therefore
    // takes both the canvas and the panel switched on, and activating the canvas alone shows none
    // of its three screens.
    canvasObject.SetActive(false);
}

// The blocker is a child of the popup panel, and both exist before the manager that refers to
// them. The controller service is added to the manager's own object, after the manager.
void AddPopups(engine::Scene& scene) {
    GameObject& canvasObject = ScreenCanvas(scene, "PopupCanvas", 200);
    GameObject& panel = UiChild(canvasObject, "PopupPanel");
    GameObject& blockerObject = UiChild(panel, "PopupBlocker");
    auto& blocker = blockerObject.AddComponent<PopupBlocker>();
    blocker.image = blockerObject.AddComponent<engine::Image>();
    // Black at 60 percent opacity, which dims what lies behind without hiding it. The colour is
    // set through the blocker's reference, so the image must be assigned first.
    blocker.image->SetColor({0, 0, 0, 0.6f});
    blocker.button = blockerObject.AddComponent<engine::Button>();
    blockerObject.SetActive(false);

    GameObject& services = scene.CreateGameObject("PopupManager");
    auto& manager = services.AddComponent<PopupManager>();
    manager.panel = panel;
    manager.popupBlocker = blocker;
    services.AddComponent<PopupControllerService>();
}

}  // namespace

void BuildInitializingScene(engine::Scene& scene) {
    auto& catalogue = engine::Engine::Current().Module<engine::AssetCatalogue>();
    // Read before objects are placed, because both the settings object and the loading canvas take
    // values from it.
    StartupContent content = ReadStartupContent(catalogue);
    RegisterPopupTemplates(catalogue);
    RegisterBattleHudPrefabs(catalogue);
    RegisterModeHudPrefabs(catalogue);
    RegisterSkillKits();
    RegisterCreatureTemplates();
    RegisterPlayerTemplate();
    RegisterBotTemplate();

    scene.CreateGameObject("ServiceLocator").AddComponent<ServiceLocator>();
    AddEvents(scene);

    GameObject& camera = scene.CreateGameObject("Main Camera");
    camera.SetTag("MainCamera");
    auto& startupCamera = camera.AddComponent<engine::Camera>();
    camera.AddComponent<engine::AudioListener>();  // switched off once a battle room is found

    GameObject& startup = scene.CreateGameObject("InitializingScene");
    // Takes the camera by reference, so the camera object has to be made before this one.
    startup.AddComponent<InitializingScene>().Camera = startupCamera;
    auto& settings = startup.AddComponent<InitialSettingUpdater>();
    settings.mixer = MainMixer();
    settings.volume = content.mixerOnVolume;

    scene.CreateGameObject("AssetLoaderService").AddComponent<AssetLoaderService>();
    scene.CreateGameObject("SceneLoadService").AddComponent<SceneLoadService>();
    AddLoading(scene, content);
    AddPopups(scene);
    // The online calls stay below the events, loading and popups, because AddOnlineBackendServices
    // expects the foundation's objects to be in place.
    AddOnlineConfigServices(scene);
    AddOnlineBackendServices(scene);
    AddTransport(scene);
}

}  // namespace Glimmets::Content
