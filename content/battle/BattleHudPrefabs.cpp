/*
 * Builds the battle HUD and the kill feed's banner as prefabs from content data. Registration only
 * binds the data files and build functions to their keys; the data is read when a prefab is built.
 * The HUD builder creates its canvases first, then the controls and panels under them, and stores
 * a pointer to each part in one UI controller on the root, through which other code reaches them.
 * The banner builder does the same with its feed controller.
 */
#include "content/battle/BattleHudPrefabs.h"

#include <string>
#include <type_traits>

#include "battle/interfaces/PvPUIController.h"
#include "content/battle/BattleHudData.h"
#include "content/battle/HudBuilders.h"
#include "engine/AssetCatalogue.h"
#include "engine/GameObject.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "hud/EvolutionButton.h"
#include "hud/joysticks/AutoAttackJoystick.h"
#include "hud/joysticks/MoveEvents.h"
#include "hud/joysticks/SkillJoystick.h"
#include "hud/joysticks/VariableJoystick.h"
#include "hud/killfeed/KillInfoPanelController.h"
#include "hud/widgets/PlayerDeadPanel.h"
#include "online/catalogue/DataAsset.h"

namespace Glimmets::Content {
namespace {

using engine::GameObject;
using namespace HudBuilders;

constexpr const char* kHudData = "BattleHudData";
constexpr const char* kKillFeedData = "KillInfoPanelData";
constexpr const char* kKillClip = "KillInfo";

void BuildEvolutionButton(GameObject& parent, const BattleHudData& data, PvP::PvPUIController& ui) {
    Hud::EvolutionButton& button = BuildEvolveButtonWidget(parent, data);
    // The pointer is stored even though the button starts hidden, so it can be reached and shown
    // later without a search.
    ui.EvolutionButton = &button;
    // Shown by the player's evolution while "player_evolve_active" is on.
    button.gameObject().SetActive(false);
}

void BuildDeadPanel(GameObject& parent, const BattleHudData& data, PvP::PvPUIController& ui) {
    GameObject& object = Place(parent, "PlayerDeadPanel", data.DeadPanel);
    object.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.5f});
    auto& panel = object.AddComponent<Hud::PlayerDeadPanel>();
    panel.ReviveTimerText = &Label(object, "ReviveTimerText", Vec(data.DeadPanel.Size));
    ui.PlayerDeadPanel = &panel;
    // Hidden last, once the label is built and both pointers are set.
    object.SetActive(false);
}

void BuildBattleHud(GameObject& root) {
    // Without readable data the HUD is still built from the default record, which has no skill
    // sticks and a sorting order of 0.
    const BattleHudData data = ReadDataAsset<BattleHudData>(kHudData).value_or(BattleHudData{});
    // Called for its effect alone: the root gets its rectangle before the canvas and the stretched
    // children that depend on it.
    engine::RectTransform::Of(root);
    root.AddComponent<engine::Canvas>().SetSortingOrder(data.SortingOrder);
    root.AddComponent<engine::CanvasScaler>().SetReferenceResolution(Vec(data.ReferenceResolution));
    // Every scene holding the movement stick registers its two events.
    root.AddComponent<MoveStartEvent>();
    root.AddComponent<MoveEndEvent>();
    auto& ui = root.AddComponent<PvP::PvPUIController>();

    GameObject& main = Stretched(root, "MainCanvas");
    ui.MainCanvas = &main;
    ui.InterfaceCanvas = &Stretched(root, "InterfaceCanvas");  // the mode rules' HUD slot

    // The player's controls, hidden together while a dead Team player spectates.
    GameObject& controls = Stretched(main, kCombatPanel);
    auto& move = BuildStick<Hud::VariableJoystick>(controls, "VariableJoystick", data.MoveStick);
    move.joystickType = static_cast<JoystickType>(data.MoveStickType);
    move.SetMoveThreshold(data.MoveThreshold);
    ui.VariableJoystick = &move;
    ui.AutoAttackJoystick = &BuildStick<Hud::AutoAttackJoystick>(controls, "AutoAttackJoystick",
                                                                 data.AutoAttackJoystick);
    // Sticks are added to the controller in content order, so index i there is entry i of the
    // data, while the object names count from 1.
    for (std::size_t i = 0; i < data.SkillJoysticks.size(); ++i) {
        const std::string name = "SkillJoystick" + std::to_string(i + 1);
        auto& skill =
            BuildStick<Hud::SkillJoystick>(controls, name.c_str(), data.SkillJoysticks[i]);
        // The picture spans the ring's full diameter: a radius of 90 gives 180 by 180.
        const float range = 2 * data.SkillJoysticks[i].RingRadius;
        skill.BackgroundImage = &Picture(skill.gameObject(), "BackgroundImage", {range, range});
        ui.SkillJoysticks.emplace_back(&skill);
    }
    BuildEvolutionButton(controls, data, ui);
    // The dead panel and the rage label hang under the main canvas, not the combat panel, so
    // hiding the controls leaves them visible.
    BuildDeadPanel(main, data, ui);
    engine::TextLabel& rageInfo =
        Label(Place(main, "RageInfoText", data.RageInfoText), "Text", Vec(data.RageInfoText.Size));
    rageInfo.transform().SetLocalScale(engine::Vector3(0.0f));  // popped in by the rage code
    ui.RageInfoText = &rageInfo;
}

void BuildKillInfoPanel(GameObject& root) {
    const auto data = ReadDataAsset<KillInfoPanelData>(kKillFeedData).value_or(KillInfoPanelData{});
    auto& rect = engine::RectTransform::Of(root);
    rect.SetSizeDelta(Vec(data.Banner.Size));
    rect.SetAnchoredPosition(Vec(data.Banner.Position));
    // The banner is display only and must not catch touches meant for the controls.
    root.AddComponent<engine::Image>().SetRaycastTarget(false);
    auto& animation = root.AddComponent<engine::AnimationPlayer>();
    // No curves and no looping: the clip moves nothing and serves as a one-shot time span. The
    // feed is given the same clip name below, and the two must match for it to be found.
    animation.AddClip({kKillClip, data.ClipSeconds, false, {}});
    auto& feed = root.AddComponent<KillInfoPanelController>();
    feed._animation = &animation;
    feed._killUIAnimationClip = kKillClip;
    // Killer on the left, victim on the right: portrait at the outer edge, name inside it.
    const float half = Vec(data.Banner.Size).x / 2;
    const float p = data.PortraitSize;
    const engine::Vector2 portrait{p, p};
    const engine::Vector2 name{half - p, p};
    // Places a graphic and returns the same object by reference, so its address can be stored in
    // one expression. Returning by value would give the address of a temporary.
    auto at = [](auto& graphic, float x) -> auto& {
        graphic.rectTransform().SetAnchoredPosition({x, 0});
        return graphic;
    };
    feed._killerGlimmetImg = &at(Picture(root, "KillerGlimmetImage", portrait), -half + p / 2);
    feed._killerNameText = &at(Label(root, "KillerNameText", name), -(half - p) / 2);
    feed._deadGlimmetImg = &at(Picture(root, "DeadGlimmetImage", portrait), half - p / 2);
    feed._victimNameText = &at(Label(root, "VictimNameText", name), (half - p) / 2);
}

}  // namespace

void RegisterBattleHudPrefabs(engine::AssetCatalogue& catalogue) {
    // The builders read their data by these keys, so the files must be registered before either
    // prefab is built.
    catalogue.RegisterDataFile(kHudData, "data/BattleHudData.json");
    catalogue.RegisterDataFile(kKillFeedData, "data/KillInfoPanelData.json");
    catalogue.RegisterPrefab("BattleHud", {"BattleHud", BuildBattleHud});
    catalogue.RegisterPrefab("KillInfoPanel", {"KillInfoPanel", BuildKillInfoPanel});
}

}  // namespace Glimmets::Content
