/*
 * Builds the tutorial's on-screen controls from the battle HUD's data and hands them over in two
 * passes. BuildTutorialHud makes the canvas tree under one root, giving the sticks to a
 * TutorialUIController and the hints to a TutorialAssistantController on that same root.
 * WireTutorialHud runs once a TutorialController exists and finds the helper text and the end
 * panel again by object name, so the name constants are the link between the two passes. The hints
 * and the end panel start inactive.
 */
#include "content/tutorial/TutorialHud.h"

#include <string>

#include "content/battle/BattleHudData.h"
#include "content/battle/HudBuilders.h"
#include "content/tutorial/TutorialSceneData.h"
#include "engine/AssetCatalogue.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "hud/EvolutionButton.h"
#include "hud/joysticks/VariableJoystick.h"
#include "online/catalogue/DataAsset.h"
#include "tutorial/flow/TutorialController.h"
#include "tutorial/joysticks/TutorialEvolveButton.h"
#include "tutorial/joysticks/TutorialTargetingJoystick.h"
#include "tutorial/scene/TutorialSceneHolders.h"
#include "tutorial/scene/TutorialUIController.h"

namespace Glimmets::Content {
namespace {

using engine::GameObject;
using namespace HudBuilders;
using namespace PvP::Tutorial;

constexpr const char* kHudData = "BattleHudData";
constexpr const char* kHintSprite = "TutorialHint";
constexpr const char* kEndPanel = "TutorialEndPanel";
constexpr const char* kHelperText = "HelperText";

// A hidden hint object over a control.
GameObject& Hint(GameObject& parent, const char* name, const HudRectData& over) {
    // The control's own rectangle gives both the hint's place and its picture's size, so a layout
    // change in the data moves and resizes the two together.
    GameObject& hint = Place(parent, name, over);
    Picture(hint, "Arrow", Vec(over.Size)).SetSprite(kHintSprite);
    hint.SetActive(false);
    return hint;
}

// The wrapper component sits on the main canvas, not on the button's object, and reaches the
// button, its object and the hint through the three pointers set here.
void BuildEvolveButton(GameObject& main, const BattleHudData& data) {
    Hud::EvolutionButton& button = BuildEvolveButtonWidget(main, data);
    GameObject& object = button.gameObject();
    auto& wrapper = main.AddComponent<TutorialEvolveButton>();
    wrapper.EvolutionButton = &button;
    wrapper.BackgroundObje = &object;
    wrapper.SkillAsist = &Hint(main, "EvolveAssist", data.EvolutionButton);
}

// The panel must stay a direct child of main under this name, because WireTutorialHud looks it up
// that way.
void BuildEndPanel(GameObject& main, const TutorialTextsData& texts) {
    GameObject& panel = Place(main, kEndPanel, {{0, 0}, {1920, 1080}});
    panel.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
    Label(panel, "Text", {1200, 200}).SetText(texts.EndPanel);
    GameObject& advance = Place(panel, "AdvanceButton", {{0, -200}, {420, 140}});
    advance.AddComponent<engine::Image>();
    advance.AddComponent<engine::Button>();
    Label(advance, "Text", {420, 140}).SetText(texts.AdvanceButton);
    panel.SetActive(false);
}

// Looks at direct children only, not deeper, and returns the first match. The result is null when
// there is none, so callers check it.
GameObject* Child(GameObject& parent, const std::string& name) {
    for (const auto& child : parent.children())
        if (child->name() == name)
            return child.get();
    return nullptr;
}

}  // namespace

TutorialUIController& BuildTutorialHud(engine::Scene& scene, const TutorialTextsData& texts) {
    engine::Engine::Current().Module<engine::AssetCatalogue>().RegisterDataFile(
        kHudData, "data/BattleHudData.json");
    // Without a readable asset the HUD is still built, from the defaults of BattleHudData.
    const BattleHudData data = ReadDataAsset<BattleHudData>(kHudData).value_or(BattleHudData{});
    engine::SpriteRegistry::current().Register(kHintSprite);
    GameObject& root = scene.CreateGameObject("TutorialHud");
    engine::RectTransform::Of(root);
    root.AddComponent<engine::Canvas>().SetSortingOrder(data.SortingOrder);
    root.AddComponent<engine::CanvasScaler>().SetReferenceResolution(Vec(data.ReferenceResolution));
    auto& ui = root.AddComponent<TutorialUIController>();
    GameObject& main = Stretched(root, "MainCanvas");
    ui.MainCanvas = &main;
    ui.InterfaceCanvas = &Stretched(root, "InterfaceCanvas");

    auto& move = BuildStick<Hud::VariableJoystick>(main, "VariableJoystick", data.MoveStick);
    move.joystickType = static_cast<JoystickType>(data.MoveStickType);
    move.SetMoveThreshold(data.MoveThreshold);
    ui.VariableJoystick = &move;
    ui.AutoAttackJoystick = &BuildStick<TutorialAutoAttackJoystick>(main, "AutoAttackJoystick",
                                                                    data.AutoAttackJoystick);
    // Names count from 1 and indices from 0: entry 0 becomes "SkillJoystick1". The controller's
    // list keeps the order of the data.
    for (std::size_t i = 0; i < data.SkillJoysticks.size(); ++i) {
        const std::string name = "SkillJoystick" + std::to_string(i + 1);
        auto& skill = BuildStick<TutorialSkillJoystick>(main, name.c_str(), data.SkillJoysticks[i]);
        // The picture's side is the ring's diameter: a RingRadius of 150 gives a 300 by 300
        // square.
        const float range = 2 * data.SkillJoysticks[i].RingRadius;
        skill.BackgroundImage = &Picture(skill.gameObject(), "BackgroundImage", {range, range});
        ui.SkillJoysticks.emplace_back(&skill);
    }
    BuildEvolveButton(main, data);

    auto& assistant = root.AddComponent<TutorialAssistantController>();
    assistant.MoveAssist = &Hint(main, "MoveAssist", data.MoveStick.Area);
    assistant.BasicAttackAssist = &Hint(main, "BasicAttackAssist", data.AutoAttackJoystick.Area);
    // The two skill hints come as a pair: with fewer than two skill joysticks in the data, neither
    // is made.
    if (data.SkillJoysticks.size() >= 2) {
        assistant.PrimarySkillAssist =
            &Hint(main, "PrimarySkillAssist", data.SkillJoysticks[0].Area);
        assistant.SecondarySkillAssist =
            &Hint(main, "SecondarySkillAssist", data.SkillJoysticks[1].Area);
    }
    Label(Place(main, kHelperText, {{0, 420}, {1400, 100}}), "Text", {1400, 100});
    BuildEndPanel(main, texts);
    return ui;
}

// Needs ui as BuildTutorialHud returned it: MainCanvas and VariableJoystick are dereferenced
// directly, and the assistant is looked up on the root that carries ui.
void WireTutorialHud(TutorialUIController& ui, TutorialController& steps) {
    GameObject& main = *ui.MainCanvas;
    steps.AssistantController = ui.gameObject().GetComponent<TutorialAssistantController>();
    GameObject* helper = Child(main, kHelperText);
    steps._helperText = helper ? helper->GetComponentInChildren<engine::TextLabel>() : nullptr;
    GameObject* panel = Child(main, kEndPanel);
    steps._tutorialEndPanel = panel;
    // The panel was switched off when it was built, hence the true argument, which lets the search
    // take in inactive objects.
    steps._advanceButton = panel ? panel->GetComponentInChildren<engine::Button>(true) : nullptr;
    // This replaces the whole list. The helper joins it only when it was found, so no null entry
    // gets in.
    steps._disabledObjectsOnEnd = {&ui.VariableJoystick->gameObject()};
    if (helper)
        steps._disabledObjectsOnEnd.emplace_back(helper);
}

}  // namespace Glimmets::Content
