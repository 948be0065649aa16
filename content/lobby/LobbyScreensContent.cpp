/*
 * Builds the feedback form, an overlay canvas and the trophy road, and hands their pieces to
 * controllers and a service that LobbyBuild already holds. The widget helper creates the objects
 * and the functions store references in the controllers' fields; no click handlers are attached
 * here. Everything starts hidden: the two canvases of the first function through their own flags,
 * the trophy road through its root object.
 */
#include "content/lobby/LobbyBuild.h"
#include "engine/ui/CanvasGroup.h"
#include "lobby/scene/FeedbackController.h"
#include "lobby/scene/OverrideCanvas.h"
#include "lobby/scene/PvPBaseSceneControllerService.h"
#include "lobby/trophy_road/TrophyRoadController.h"

namespace Glimmets::Content {

void BuildFeedbackForm(LobbyBuild& build) {
    const LobbyWidgets& ui = build.widgets;
    engine::GameObject& canvas = ui.Canvas(build.scene, "FeedbackCanvas", 5);
    FeedbackController& feedback = build.feedback;
    feedback._feedbackCanvas = canvas;
    feedback._background = canvas.AddComponent<engine::CanvasGroup>();
    engine::GameObject& panel = ui.Image(canvas, "FeedbackPanel", "LobbyPanel").gameObject();
    feedback._feedbackPanel = panel;
    ui.Label(panel, "FeedbackTitle", "Tell us what you think");
    feedback._inputField = ui.Input(panel, "FeedbackInput");
    feedback._submitButton = ui.Button(panel, "FeedbackSubmitButton", "SEND");
    feedback._exitButton = ui.Button(panel, "FeedbackExitButton", "X");
    // Both messages hang off the canvas, beside the panel and not inside it, so hiding the panel
    // does not hide them. The member pointer in each tuple picks the controller field that
    // receives the message.
    for (auto [name, field, text] :
         {std::tuple{"FeedbackCompleted", &FeedbackController::_feedbackCompletedFeedback,
                     "Thank you for your feedback!"},
          std::tuple{"FeedbackFailed", &FeedbackController::_feedbackFailedFeedback,
                     "Your feedback could not be sent."}}) {
        engine::GameObject& message = ui.Label(canvas, name, text).gameObject();
        message.SetActive(false);
        feedback.*field = message;
    }

    // Shown by the scene authoring only.
    engine::GameObject& overlay = ui.Canvas(build.scene, "OverrideCanvas", 7);
    build.service.OverrideCanvas = overlay.AddComponent<OverrideCanvas>();
}

void BuildTrophyRoad(LobbyBuild& build) {
    const LobbyWidgets& ui = build.widgets;
    engine::GameObject& road = build.scene.CreateGameObject("TrophyRoad");
    road.transform().SetPosition({0.0f, 0.0f, 40.0f});
    engine::GameObject& swipeParent = engine::GameObject::Create("SwipeParent", &road);
    auto& view = road.AddComponent<Omber::Common::UI::ScrollView3D>();
    view._swipeParent = swipeParent.transform();
    view._distanceBetweenChildren = build.content.scrollView.distanceBetweenChildren;
    PvPBase::TrophyRoad::TrophyRoadController& controller = build.trophyRoad;
    controller._scrollView3D = view;

    // Created active because the road object above it is the switch: activating the road shows the
    // 3D view and this canvas together.
    engine::GameObject& canvas = ui.Canvas(build.scene, "TrophyRoadCanvas", 1, true);
    canvas.transform().SetParent(&road.transform(), false);
    controller._backButton = ui.Button(canvas, "TrophyRoadBackButton", "BACK");
    controller._homeButton = ui.Button(canvas, "TrophyRoadHomeButton", "HOME");
    road.SetActive(false);
    controller._trophyRoadParent = road;
}

}  // namespace Glimmets::Content
