/*
 * Builds the roster canvas and the details canvas and wires their widgets into the controllers
 * that drive them. BuildRoster and BuildDetails take the same LobbyBuild, create widgets through
 * its LobbyWidgets and keep references to them in component fields. Both hand their finished
 * controller to build.glimmetSelection, so that object has to exist before either runs. Neither
 * reads what the other stores there.
 */
#include "content/lobby/LobbyBuild.h"
#include "lobby/details/GlimmetDetails.h"
#include "lobby/details/GlimmetSkillButton.h"
#include "lobby/details/SkillDetails.h"
#include "lobby/roster/GlimmetSelection.h"
#include "lobby/roster/RosterCanvas.h"
#include "lobby/roster/SelectionGlimmetInfoPanel.h"

namespace Glimmets::Content {
namespace {

// Makes a container under the parent and puts two sliders and two labels in it, with the bar's
// name as prefix: "AttackBar" gives "AttackBarFill" and "AttackBarValue". The returned value holds
// references to the widgets plus the range from the content; no current value is set here.
GlimmetStatIndicator StatBar(const LobbyWidgets& ui, engine::GameObject& parent,
                             const std::string& name, const StatBarContent& range) {
    engine::GameObject& bar = ui.Ui(parent, name);
    GlimmetStatIndicator indicator;
    indicator.UpgradedSlider = ui.Slider(bar, name + "Upgraded");
    indicator.FillSlider = ui.Slider(bar, name + "Fill");
    indicator.CurrentValueText = ui.Label(bar, name + "Value");
    indicator.UpgradeIncreaseText = ui.Label(bar, name + "Increase");
    indicator.MinValue = range.MinValue;
    indicator.MaxValue = range.MaxValue;
    return indicator;
}

// Builds one row of the skill popup in the same prefix style: "SkillRow1" gives "SkillRow1Name"
// and "SkillRow1Damage". The texts are left without content here.
GlimmetSkillGUI SkillRow(const LobbyWidgets& ui, engine::GameObject& parent,
                         const std::string& name) {
    engine::GameObject& row = ui.Ui(parent, name);
    GlimmetSkillGUI gui;
    gui.SkillImage = ui.Image(row, name + "Image");
    // The picture is display only, so it must not catch presses meant for what lies behind it.
    gui.SkillImage->SetRaycastTarget(false);
    gui.Name = ui.Label(row, name + "Name");
    gui.Description = ui.Label(row, name + "Description");
    gui.Damage = ui.Label(row, name + "Damage");
    gui.Range = ui.Label(row, name + "Range");
    gui.Cooldown = ui.Label(row, name + "Cooldown");
    return gui;
}

// The popup is the panel image's own object, so switching that one object off hides the rows,
// texts and exit button under it.
void BuildSkillPopup(const LobbyWidgets& ui, engine::GameObject& parent, GlimmetDetails& details) {
    engine::GameObject& popup = ui.Image(parent, "SkillDetails", "LobbyPanel").gameObject();
    auto& skills = popup.AddComponent<SkillDetails>();
    skills._exitButton = ui.Button(popup, "SkillDetailsExitButton", "X");
    for (int i = 1; i <= 3; ++i)
        skills._skillGUIs.push_back(SkillRow(ui, popup, "SkillRow" + std::to_string(i)));
    skills._healthText = ui.Label(popup, "SkillDetailsHealth");
    skills._speedText = ui.Label(popup, "SkillDetailsSpeed");
    skills._damageText = ui.Label(popup, "SkillDetailsDamage");
    // The popup starts closed, and details gets its reference to it while it is inactive.
    popup.SetActive(false);
    details._skillDetails = skills;
}

}  // namespace

void BuildRoster(LobbyBuild& build) {
    const LobbyWidgets& ui = build.widgets;
    engine::GameObject& canvas = ui.Canvas(build.scene, "RosterCanvas", 1);
    auto& roster = canvas.AddComponent<RosterCanvas>();
    roster._backButton = ui.Button(canvas, "RosterBackButton", "BACK");
    roster._homeButton = ui.Button(canvas, "RosterHomeButton", "HOME");
    roster._glimmetSelectButton = ui.Button(canvas, "RosterSelectButton", "SELECT");
    // This button stands on the roster canvas, yet glimmetSelection holds it and not the
    // RosterCanvas component.
    build.glimmetSelection._detailsButton = ui.Button(canvas, "DetailsButton", "DETAILS");

    auto& info = ui.Ui(canvas, "GlimmetInfo").AddComponent<SelectionGlimmetInfoPanel>();
    info._glimmetName = ui.Label(info.gameObject(), "GlimmetName");
    info._gainedFameText = ui.Label(info.gameObject(), "GainedFame");
    info._levelText = ui.Label(info.gameObject(), "GlimmetLevel");
    build.glimmetSelection._selectionGlimmetInfoPanel = info;

    // The swipe hint comes first: it explains the row itself.
    if (const auto& swipe = build.content.hints.rosterSwipe) {
        // The swipe hint is kept twice, in its own field and at the head of the list. Without one
        // in the content the field stays unset and the list starts with the roster bubbles.
        roster._swipeDescriptionController = ui.Hint(canvas, *swipe);
        roster._miniDescriptionControllers.push_back(roster._swipeDescriptionController);
    }
    for (const auto& bubble : ui.Hints(canvas, build.content.hints.roster))
        roster._miniDescriptionControllers.push_back(bubble);
    build.glimmetSelection.RosterCanvas = roster;
}

void BuildDetails(LobbyBuild& build) {
    const LobbyWidgets& ui = build.widgets;
    const LobbyContent& content = build.content;
    engine::GameObject& canvas = ui.Canvas(build.scene, "DetailsCanvas", 1);
    auto& details = canvas.AddComponent<GlimmetDetails>();
    details._glimmetImage = ui.Image(canvas, "DetailsGlimmetImage");
    details._glimmetImage->SetRaycastTarget(false);
    details._glimmetName = ui.Label(canvas, "DetailsGlimmetName");
    details._glimmetDescription = ui.Label(canvas, "DetailsGlimmetDescription");
    details._glimmetType = ui.Label(canvas, "DetailsGlimmetType");
    details._levelText = ui.Label(canvas, "DetailsLevel");
    details._attackStatIndicator = StatBar(ui, canvas, "AttackBar", content.attackBar);
    details._healthStatIndicator = StatBar(ui, canvas, "HealthBar", content.healthBar);
    details._speedStatIndicator = StatBar(ui, canvas, "SpeedBar", content.speedBar);
    // Names count from one and Index from zero: i = 0 gives "SkillButton1" with Index 0.
    for (int i = 0; i < 3; ++i) {
        const std::string name = "SkillButton" + std::to_string(i + 1);
        auto& skill = ui.ButtonOf<GlimmetSkillButton>(canvas, name);
        skill.Index = i;
        GlimmetSkillGUI gui;
        // The icon is the image on the button's own object. The other fields of this
        // GlimmetSkillGUI stay unset, unlike those of a popup row.
        gui.SkillImage = skill._button->GetComponent<engine::Image>();
        // Both lists grow in the same pass, so entry i of each belongs to the button whose Index
        // is i. Keep the two calls together.
        details._skillGUIs.push_back(gui);
        details.GlimmetSkillButtons.push_back(skill);
    }
    details._glimmetSelectButton = ui.Button(canvas, "DetailsSelectButton", "SELECT");
    details._backButton = ui.Button(canvas, "DetailsBackButton", "BACK");
    details._homeButton = ui.Button(canvas, "DetailsHomeButton", "HOME");
    details._upgradeButton = ui.Button(canvas, "UpgradeButton", "UPGRADE");
    details._requiredCoinToUpgradeText = ui.Label(canvas, "UpgradeCoinCost");
    details._requiredDnaToUpgradeText = ui.Label(canvas, "UpgradeDnaCost");
    engine::Button& info = ui.Button(canvas, "SkillInfoButton", "SKILLS");
    // The listener holds details by reference; the component lives on the same canvas as the
    // button, not in this function's scope.
    info.onClick.AddListener([&details] { details.OnSkillDetailsButtonClick(); }, &details);
    BuildSkillPopup(ui, canvas, details);
    details._miniDescriptionControllers = ui.Hints(canvas, content.hints.details);
    build.glimmetSelection.GlimmetDetails = details;
}

}  // namespace Glimmets::Content
