/*
 * Builds the lobby scene in code from the values of ReadLobbyContent. BuildBaseScene drives it:
 * model templates are registered, the service is placed, and the cameras, backdrops, selection row
 * and controllers follow, with references to them stored in the service along the way. The
 * controllers are then gathered in a LobbyBuild, through which the screen builders reach the
 * widgets, the values and the controllers. The order matters: later steps use objects that earlier
 * ones made, so the screens come last.
 */
#include "content/lobby/BaseSceneBuilder.h"

#include "content/lobby/LobbyBuild.h"
#include "content/lobby/LobbyModelTemplates.h"
#include "content/scenes/PlaceComponent.h"
#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/math/Quaternions.h"
#include "engine/physics/LayerMask.h"
#include "foundation/services/FindService.h"
#include "lobby/modes/ModeSelectionController.h"
#include "lobby/profile/UsernameChangeController.h"
#include "lobby/quests/QuestController.h"
#include "lobby/roster/GlimmetRotateController.h"
#include "lobby/roster/GlimmetSelection.h"
#include "lobby/roster/SelectionAllGlimmets.h"
#include "lobby/scene/BackgroundController.h"
#include "lobby/scene/BattleAccessController.h"
#include "lobby/scene/CameraController.h"
#include "lobby/scene/FeedbackController.h"
#include "lobby/scene/PvPBaseSceneControllerService.h"
#include "lobby/scene/PvpBaseSceneUiController.h"
#include "lobby/settings/SettingsSelectionController.h"
#include "lobby/trophy_road/TrophyRoadController.h"
#include "online/catalogue/GlimmetDataService.h"

namespace Glimmets::Content {
namespace {

using engine::GameObject;

// Anything but exactly three numbers gives the zero vector: {1, 2, 3} becomes (1, 2, 3), while {1,
// 2} becomes (0, 0, 0) rather than (1, 2, 0).
engine::Vector3 ToVector(const std::vector<float>& values) {
    return values.size() == 3 ? engine::Vector3(values[0], values[1], values[2])
                              : engine::Vector3(0.0f);
}

// Makes the main camera with its brain, and a rig with one virtual camera for each row of the
// table below. The rig's controller gets a reference to each of them, and the service gets the
// controller.
void BuildCameras(engine::Scene& scene, const LobbyContent& content,
                  PvPBaseSceneControllerService& service) {
    GameObject& cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>();
    cameraObject.AddComponent<engine::CameraBrain>().SetDefaultBlend(
        {engine::CameraBlend::Style::EaseInOut, content.cameraBlendSeconds});

    GameObject& rig = scene.CreateGameObject("CameraController");
    auto& controller = rig.AddComponent<CameraController>();
    // Pairs a name used in the content file with the controller field to fill, so another screen
    // camera needs a row here and a field in CameraController. The object name comes from it too:
    // "Roster" gives "RosterCam".
    const std::pair<const char*, engine::Ref<engine::VirtualCamera> CameraController::*> cameras[] =
        {
            {"MainMenu", &CameraController::_mainMenuCam},
            {"Roster", &CameraController::_rosterCam},
            {"DetailsPanel", &CameraController::_detailsPanelCam},
            {"TrophyRoad", &CameraController::_trophyRoadCam},
            {"UnlockPanel", &CameraController::_unlockPanelCam},
        };
    for (const auto& [name, field] : cameras) {
        GameObject& object = GameObject::Create(std::string(name) + "Cam", &rig);
        // A camera without a matching entry is still created and keeps its default transform. The
        // search does not stop at a match, so of two entries with the same name the later one
        // decides the pose.
        for (const LobbyCameraContent& placement : content.cameras)
            if (placement.name == name)
                object.transform().SetPositionAndRotation(
                    ToVector(placement.position),
                    engine::Quat::Euler(ToVector(placement.rotation)));
        auto& camera = object.AddComponent<engine::VirtualCamera>();
        // Built disabled, so this function chooses no starting screen.
        camera.SetEnabled(false);
        controller.*field = camera;
    }
    service.CameraController = controller;
}

// The patterned backdrop starts inactive, which leaves the room as the one shown first. The room's
// transform is returned because BuildBaseScene passes it on to the selection.
engine::Transform& BuildBackdrops(engine::Scene& scene, PvPBaseSceneControllerService& service) {
    GameObject& root = scene.CreateGameObject("Backgrounds");
    auto& backgrounds = root.AddComponent<BackgroundController>();
    GameObject& room = GameObject::Create("RoomBackground", &root);
    room.transform().SetLocalPosition({0.0f, 0.0f, 6.0f});
    room.transform().SetLocalScale(engine::Vector3(1.22f));
    GameObject& patterned = GameObject::Create("PatternedBackground", &root);
    patterned.SetActive(false);
    backgrounds._roomBackground = room;
    backgrounds._patternedBackground = patterned;
    service.BackgroundController = backgrounds;
    return room.transform();
}

// Adds the scroll view and the full selection list to the selection's own object, while the models
// get a separate root. Both components must keep the same SwipeParent, so that the list and the
// view work on one transform.
Omber::Common::UI::ScrollView3D& BuildRow(engine::Scene& scene, const ScrollViewContent& values,
                                          GlimmetSelection& selection) {
    GameObject& models = scene.CreateGameObject("LobbyGlimmets");
    GameObject& swipeParent = GameObject::Create("SwipeParent", &models);
    selection._glimmetsParent = models;
    auto& all = selection.gameObject().AddComponent<SelectionAllGlimmets>();
    all._glimmetsParent = swipeParent.transform();
    selection.SelectionAllGlimmets = all;

    auto& view = selection.gameObject().AddComponent<Omber::Common::UI::ScrollView3D>();
    view._swipeParent = swipeParent.transform();
    view._defaultSpeed = values.defaultSpeed;
    view._backFromOvershootSpeed = values.backFromOvershootSpeed;
    view._snap = values.snap;
    view._distanceBetweenChildren = values.distanceBetweenChildren;
    view._shownChildrenCountAtMaxLimit = values.shownChildrenCountAtMaxLimit;
    view._diffToCenter = values.diffToCenter;
    view._overshoot = values.overshoot;
    view._swipeOvershoot = values.swipeOvershoot;
    view._swipeMultiplier = values.swipeMultiplier;
    view._swipeDurationThreshold = values.swipeDurationThreshold;
    view._swipeDistanceThreshold = values.swipeDistanceThreshold;
    selection.ScrollView = view;
    return view;
}

}  // namespace

void BuildBaseScene(engine::Scene& scene) {
    // Lives until the end of this function. The LobbyBuild below holds a reference to it, so the
    // build must not outlive this call.
    const LobbyContent content = ReadLobbyContent();
    // Without a catalogue service no model templates are registered, but the rest of the scene is
    // still built.
    if (auto* catalogue = FindService<PvP::Data::GlimmetDataService>())
        RegisterLobbyModelTemplates(catalogue->AllGlimmets, content.model);

    // The service wakes first: the components that look it up when they wake come after it.
    auto& service =
        PlaceComponent<PvPBaseSceneControllerService>(scene, "PvPBaseSceneControllerService");
    BuildCameras(scene, content, service);
    engine::Transform& room = BuildBackdrops(scene, service);

    auto& selection = PlaceComponent<GlimmetSelection>(scene, "GlimmetSelection");
    selection._backgroundTransform = room;
    BuildRow(scene, content.scrollView, selection);
    auto& rotate = selection.gameObject().AddComponent<GlimmetRotateController>();
    // BuildModel puts the model roots, which carry the sphere collider, on this same layer; the
    // two names have to stay equal.
    rotate._layerMask = engine::LayerMask::GetMask({"Model"});
    rotate._rotationSpeed = content.rotationSpeed;
    rotate._rotationResetInterval = content.rotationResetInterval;
    service.GlimmetSelection = selection;
    service.GlimmetRotateController = rotate;

    auto& ui = PlaceComponent<PvpBaseSceneUiController>(scene, "UIController");
    service.UIController = ui;

    // Braced initialisers are evaluated from left to right, so the controllers are placed in the
    // order written here. That order must also follow the members of LobbyBuild, because the
    // values are matched to them by position.
    LobbyBuild build{
        scene,
        content,
        LobbyWidgets(content),
        service,
        selection,
        PlaceComponent<ModeSelectionController>(scene, "ModeSelectionController"),
        PlaceComponent<PvPBase::TrophyRoad::TrophyRoadController>(scene, "TrophyRoadController"),
        PlaceComponent<Quest::QuestController>(scene, "QuestController"),
        PlaceComponent<Profile::UsernameChangeController>(scene, "UsernameChangeController"),
        PlaceComponent<FeedbackController>(scene, "FeedbackController"),
        PlaceComponent<BattleAccessController>(scene, "BattleAccessController"),
        PlaceComponent<PvPBase::SettingsSelectionController>(scene, "SettingsSelection")};
    service.ModeSelectionController = build.modeSelection;
    service.TrophyRoadController = build.trophyRoad;
    service.QuestController = build.quests;
    service.UsernameChangeController = build.usernameChange;
    service.FeedbackController = build.feedback;
    service.SettingsSelectionController = build.settings;

    GameObject& background = build.widgets.Canvas(scene, "UIBackgroundCanvas", -1, true);
    ui._background =
        build.widgets.Image(background, "UIBackground", "LobbyUIBackground").gameObject();
    // Takes the picture out of raycasts, so it does not catch pointer input meant for something
    // else.
    ui._background->GetComponent<engine::Image>()->SetRaycastTarget(false);

    // Comes first because the main menu needs the panel it returns.
    Profile::ProfileInfoGUI& profilePanel = BuildProfilePanel(build);
    BuildMainMenu(build, profilePanel);
    BuildModeSelection(build);
    BuildRoster(build);
    BuildDetails(build);
    BuildSettings(build);
    BuildUsernamePanel(build);
    BuildFeedbackForm(build);
    BuildTrophyRoad(build);
    BuildTrophyRoadProgress(build);
    BuildQuests(build);
    BuildModeDescription(build);
    BuildCurrencyPanel(build);
    BuildMainMenuTrophyButton(build);
}

}  // namespace Glimmets::Content
