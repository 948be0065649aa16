/*
 * Builds the battle HUD object trees of seven game modes from one JSON data asset and offers each
 * to the asset catalogue as a prefab. Registration only records the data file and a build function
 * for each key; the layout is read when a builder runs, and each builder reads it anew. A builder
 * starts with Root, which makes the object inactive and adds the mode's component, then places
 * children with the small helpers and stores pointers to them in the component's fields.
 * Rectangles, font sizes and counts come from the data, while object names, hierarchy and starting
 * visibility are set in the code.
 */
#include "content/modes/ModeHudPrefabs.h"

#include <string>

#include "battle/interfaces/KillInfoPanelController.h"
#include "content/battle/HudBuilders.h"
#include "content/modes/ModeHudData.h"
#include "engine/AssetCatalogue.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "modes/contagion/ContagionCombatInterface.h"
#include "modes/deathmatch/DeathmatchCombatInterface.h"
#include "modes/duel/DuelCombatInterface.h"
#include "modes/duel/DuelLastSecondCountDown.h"
#include "modes/framework/TimerText.h"
#include "modes/shootout/ShootoutCombatInterface.h"
#include "modes/team/TeamCombatInterface.h"
#include "modes/treasure_hunt/TreasureHuntCombatInterface.h"
#include "modes/wanted/WantedCombatInterface.h"
#include "online/catalogue/DataAsset.h"

namespace Glimmets::Content {
namespace {

using engine::GameObject;
using namespace HudBuilders;
using PvP::UI::IndicatorSettings;

// The key that ties the two ends together: RegisterModeHudPrefabs registers the JSON file under it
// and Data reads the file back by it.
constexpr const char* kModeHudData = "ModeHudData";

// Returns a fresh value on every call, so a builder can keep it without sharing it. If the asset
// can't be read, value_or supplies a default ModeHudData, and the builders then lay out their HUD
// from the struct's default values without testing for missing data.
ModeHudData Data() {
    return ReadDataAsset<ModeHudData>(kModeHudData).value_or(ModeHudData{});
}

// The HUD's root, covering the mode slot, with its component; inactive until started.
template <class Hud>
Hud& Root(GameObject& root) {
    auto& rect = engine::RectTransform::Of(root);
    // The anchors sit on the parent's opposite corners, and the size delta is added to the area
    // between them, so zero makes the HUD exactly as large as the slot and lets it follow the
    // slot's size.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    // Deactivated before the component is added, so the component joins an object that is already
    // inactive and the builder can fill its fields while it stays so.
    root.SetActive(false);
    return root.AddComponent<Hud>();
}

// Puts a label into an object placed at the data's rectangle, both with the same size. The caller
// gets the label and not the placed object, so a builder that needs the outer object has to call
// Place itself, as BuildDuel does for its timer.
engine::TextLabel& Text(GameObject& parent, const char* name, const ModeLabelData& data) {
    engine::TextLabel& label = Label(Place(parent, name, data.Rect), "Text", Vec(data.Rect.Size));
    label.SetFontSize(data.FontSize);
    return label;
}

// The image counterpart of Text: the rectangle's size goes both to the placed object and to the
// picture in it, and the picture is what is returned.
engine::Image& Icon(GameObject& parent, const char* name, const HudRectData& rect) {
    return Picture(Place(parent, name, rect), "Image", Vec(rect.Size));
}

// Works on a copy, so the caller's rectangle stays the base for the next step and offsets don't
// add up. A Position of {10, 5} with dx 30 gives {40, 5}.
HudRectData Shifted(const HudRectData& rect, float dx) {
    HudRectData moved = rect;
    // Position is a list that may be empty. It is then returned as it is, and all images of a row
    // built from it share one place.
    if (moved.Position.size() >= 1)
        moved.Position[0] += dx;
    return moved;
}

// An empty name stands for no sprite and is skipped, so the registry gets no entry for it.
void RegisterSpriteIfNamed(const std::string& name) {
    if (!name.empty())
        engine::SpriteRegistry::current().Register(name);
}

// The indicator renderer of a HUD and the look of its indicators.
IndicatorSettings Indicators(GameObject& root, const ModeIndicatorData& data) {
    // The renderer gets an object of its own under the HUD's root. The returned settings only
    // point at it, so they are of use as long as that object lives.
    auto& renderer =
        GameObject::Create("IndicatorsRenderer", &root).AddComponent<engine::IndicatorRenderer>();
    renderer.SetEdgeMargin(data.EdgeMargin);
    return {&renderer, data.OffScreenIconStyle, data.OnScreenIconStyle, data.ArrowStyle};
}

// Instantiates the shared kill feed prefab inside a slot placed at rect. The result is null if the
// catalogue gives no object; the empty slot then stays in the tree and the HUD stores a null
// controller.
engine::Ref<PvP::KillInfoPanelController> KillFeed(GameObject& root, const HudRectData& rect) {
    auto& catalogue = engine::Engine::Current().Module<engine::AssetCatalogue>();
    GameObject& slot = Place(root, "KillInfoPanel", rect);
    // The key is looked up while the HUD is being built, so "KillInfoPanel" has to be in the
    // catalogue by then, not when the HUD prefabs are registered.
    GameObject* feed = catalogue.InstantiateByKey("KillInfoPanel", &slot.transform());
    return feed ? feed->GetComponent<PvP::KillInfoPanelController>() : nullptr;
}

// Derives its parts from the item's size: the portrait is a square as high as the item, and each
// label takes half the width at full height. An item of 300 by 80 gets an 80 by 80 portrait and
// two labels of 150 by 80.
engine::Ref<PvP::UI::ModeScoreItem> ScoreItem(GameObject& parent, const char* name,
                                              const HudRectData& rect) {
    GameObject& object = Place(parent, name, rect);
    auto& item = object.AddComponent<PvP::UI::ModeScoreItem>();
    const engine::Vector2 size = Vec(rect.Size);
    const engine::Vector2 half{size.x / 2, size.y};
    item._characterImageImage = &Picture(object, "CharacterImage", {size.y, size.y});
    item._characterNameText = &Label(object, "CharacterName", half);
    item._starCountText = &Label(object, "StarCount", half);
    return &item;
}

// Returns the placed object, not the picture in it, because the HUDs store their popups as
// objects.
GameObject& Popup(GameObject& parent, const char* name, const HudRectData& rect) {
    GameObject& popup = Place(parent, name, rect);
    Picture(popup, "Image", Vec(rect.Size));
    // A popup starts hidden twice, by its zero scale and by being inactive. Activating it alone
    // shows nothing; its scale has to be raised as well.
    popup.transform().SetLocalScale(engine::Vector3(0.0f));
    popup.SetActive(false);
    return popup;
}

// Builds the countdown that the Duel and Shootout HUDs have in common. It is returned inactive,
// with all its references already set.
engine::Ref<Glimmets::DuelLastSecondCountDown> LastSeconds(GameObject& root,
                                                           const LastSecondsData& data) {
    GameObject& object = GameObject::Create("DuelLastSecondCountDown", &root);
    engine::RectTransform::Of(object);
    auto& countdown = object.AddComponent<Glimmets::DuelLastSecondCountDown>();
    countdown.CountDownBeginNumber = data.CountDownBeginNumber;
    countdown._countText = &Text(object, "CountText", data.CountText);
    engine::TextLabel& timeOver = Text(object, "TimeOverText", data.TimeOverText);
    timeOver.SetText(data.TimeOver);
    // Hidden on its own besides the whole object, so that activating the countdown shows the count
    // but not yet the time-over text.
    timeOver.gameObject().SetActive(false);
    countdown._timeOverText = &timeOver;
    countdown._gong = &Sound(object, "DuelGong", data.GongSeconds);
    object.SetActive(false);
    return &countdown;
}

// The two sides are built alike and stored in the HUD's own elements. The timer and the
// last-seconds countdown are not stored in the HUD component, so whoever needs them has to find
// them in the prefab's tree.
void BuildDuel(GameObject& root) {
    const DuelHudData data = Data().Duel;
    auto& hud = Root<PvP::UI::DuelCombatInterface>(root);
    // Builds one side under its own group and fills the element passed in, which is part of the
    // HUD component. It captures root and data by reference, so it must not outlive this function.
    auto side = [&](const char* name, const DuelSideData& sideData,
                    PvP::UI::DuelCombatInterface::DuelGlimmetInterfaceElement& element) {
        GameObject& group = GameObject::Create(name, &root);
        engine::RectTransform::Of(group);
        element.ProfileImage = &Icon(group, "ProfileImage", sideData.Portrait);
        // A square at the portrait's position, from which the offsets below are counted.
        HudRectData pip{sideData.Portrait.Position, {sideData.PipSize, sideData.PipSize}};
        for (int i = 0; i < data.Pips; ++i) {
            // Counting from i + 1 keeps the first pip off the portrait's own position: with a
            // PipStep of 40, three pips stand 40, 80 and 120 away from it, and a negative step
            // runs the row the other way. They start hidden, and KillImages holds them nearest
            // first.
            engine::Image& image = Icon(group, "KillImage",
                                        Shifted(pip, sideData.PipStep * static_cast<float>(i + 1)));
            image.gameObject().SetActive(false);
            element.KillImages.emplace_back(&image);
        }
    };
    side("Player", data.Player, hud._playerInterfaceElement);
    side("Enemy", data.Enemy, hud._enemyInterfaceElement);
    // Placed by hand instead of with Text, because the TimerText component belongs on the outer
    // object and Text would return only the label.
    GameObject& timer = Place(root, "TimerText", data.TimerText.Rect);
    auto& timerText = timer.AddComponent<PvP::UI::TimerText>();
    timerText._timerText = &Label(timer, "Text", Vec(data.TimerText.Rect.Size));
    timerText._timerText->SetFontSize(data.TimerText.FontSize);
    LastSeconds(root, data.LastSeconds);
}

void BuildDeathmatch(GameObject& root) {
    const DeathmatchHudData data = Data().Deathmatch;
    auto& hud = Root<PvP::UI::DeathmatchCombatInterface>(root);
    GameObject& area = Place(root, "RemainingTextArea", data.RemainingArea);
    // The count label below is made inside this area, so activating the area shows both at once.
    area.SetActive(false);
    hud._remainingTextArea = &area;
    hud._remainingCharacterCountText = &Text(area, "RemainingCount", data.RemainingCount);
    GameObject& portrait = Place(root, "PlayerInterfaceElement", data.Portrait);
    auto& element = portrait.AddComponent<PvP::UI::DeathmatchCombatInterfaceElement>();
    // The portrait and the death border both take the full size of the placed object, so they
    // cover each other.
    element.ProfileImage = &Picture(portrait, "ProfileImage", Vec(data.Portrait.Size));
    element.DeathBorder = &Picture(portrait, "DeathBorder", Vec(data.Portrait.Size));
    hud._playerInterfaceElement = &element;
    engine::TextLabel& info = Text(root, "InfoText", data.InfoText);
    info.SetText(data.Info);
    hud._infoText = &info;
    hud._remainGlimmetCountOpenFinalSound = data.RemainGlimmetCountOpenFinalSound;
    hud._killInfoPanelController = KillFeed(root, data.KillFeed);
}

void BuildWanted(GameObject& root) {
    // Kept whole because this HUD uses two sections, its own and the shared Indicators. The
    // reference below points into this local, so the local has to live as long as the reference.
    const ModeHudData all = Data();
    const WantedHudData& data = all.Wanted;
    auto& hud = Root<PvP::UI::WantedCombatInterface>(root);
    hud.Indicators = Indicators(root, all.Indicators);
    // Loops over pointers to avoid copying the names. The sprites are registered here because the
    // HUD itself is handed just their names.
    for (const auto* sprite : {&data.ActiveSprite, &data.DeactiveSprite})
        RegisterSpriteIfNamed(*sprite);
    hud._activeSprite = data.ActiveSprite;
    hud._deactiveSprite = data.DeactiveSprite;
    hud.arrowTextureType1 = data.ArrowTextureType1;
    hud.arrowTextureType2 = data.ArrowTextureType2;

    GameObject& round = Place(root, "RoundPanel", data.RoundPanel);
    hud._roundPanel = &round;
    hud._roundCountDown = &Text(round, "RoundCountDown", data.RoundCountDown);
    hud._nextRoundText = &Text(round, "NextRoundText", data.NextRoundText);
    GameObject& icons = GameObject::Create("RoundIndexUI", &round);
    engine::RectTransform::Of(icons);
    hud._roundIndexUIObj = &icons;
    HudRectData icon{{0, 0}, {data.RoundIconSize, data.RoundIconSize}};
    // Each round gets two images at the same place, the index image and a radial fill that starts
    // at zero. Both lists grow together, so one index means the same round in either. With a
    // RoundIconStep of 50, three rounds stand at 0, 50 and 100.
    for (int i = 0; i < data.Rounds; ++i) {
        HudRectData at = Shifted(icon, data.RoundIconStep * static_cast<float>(i));
        hud._roundIndexImage.emplace_back(&Icon(icons, "RoundIndexImage", at));
        engine::Image& fill = Icon(icons, "RoundImage", at);
        fill.SetFillMethod(engine::FillMethod::Radial360);
        fill.SetFillAmount(0);
        hud.RoundImages.emplace_back(&fill);
    }
    hud._youAreTargetObj = &Place(round, "YouAreTarget", data.YouAreTarget);
    // Needs its own hiding, since the round panel around it stays active.
    hud._youAreTargetObj->SetActive(false);

    GameObject& targets = Place(root, "TargetsPanel", data.TargetsPanel);
    // Builds one target card inside the targets panel. A label is as wide as the card and half as
    // high as the portrait, so the name and the star count together match its height: a portrait
    // of 60 gives two lines of 30.
    auto announcement = [&](const char* name, const AnnouncementData& a) {
        GameObject& object = Place(targets, name, a.Panel);
        auto& indicator = object.AddComponent<PvP::UI::WantedModeTargetIndicator>();
        indicator._characterImageImage =
            &Picture(object, "CharacterImage", {a.PortraitSize, a.PortraitSize});
        const engine::Vector2 line{Vec(a.Panel.Size).x, a.PortraitSize / 2};
        indicator._characterNameText = &Label(object, "CharacterName", line);
        indicator._starCountText = &Label(object, "StarCount", line);
        return engine::Ref<PvP::UI::WantedModeTargetIndicator>(&indicator);
    };
    hud._target1Indicator = announcement("Target1Indicator", data.Target1);
    hud._target2Indicator = announcement("Target2Indicator", data.Target2);
    // Hides both cards at once; neither is deactivated itself, so activating the panel brings up
    // the two together.
    targets.SetActive(false);
    hud._targetsPanel = &targets;
    hud.modePlayerScoreItem = ScoreItem(root, "ModePlayerScoreItem", data.Scoreboard.PlayerItem);
    hud.modeBestScoreItem = ScoreItem(root, "ModeBestScoreItem", data.Scoreboard.BestItem);
}

// Laid out like the Wanted HUD but with a single target, so the targets panel is itself the card:
// the indicator component sits on the panel, and the HUD keeps a reference to each.
void BuildTreasureHunt(GameObject& root) {
    const ModeHudData all = Data();
    const TreasureHuntHudData& data = all.TreasureHunt;
    auto& hud = Root<PvP::UI::TreasureHuntCombatInterface>(root);
    hud.Indicators = Indicators(root, all.Indicators);
    GameObject& round = Place(root, "RoundPanel", data.RoundPanel);
    hud._roundPanel = &round;
    hud._roundCountDown = &Text(round, "RoundCountDown", data.RoundCountDown);
    GameObject& targets = Place(root, "TargetsPanel", data.Announcement.Panel);
    auto& indicator = targets.AddComponent<PvP::UI::TreasureHuntModeTargetIndicator>();
    const float portrait = data.Announcement.PortraitSize;
    // Shared by three labels here, so together they are half as high again as the portrait: a
    // portrait of 80 gives lines of 40, 120 in all.
    const engine::Vector2 line{Vec(data.Announcement.Panel.Size).x, portrait / 2};
    indicator._characterImageImage = &Picture(targets, "CharacterImage", {portrait, portrait});
    indicator._characterNameText = &Label(targets, "CharacterName", line);
    indicator._starCountText = &Label(targets, "StarCount", line);
    indicator._infoText = &Label(targets, "InfoText", line);
    targets.SetActive(false);
    hud._targetsPanel = &targets;
    hud._targetIndicator = &indicator;
    hud.modePlayerScoreItem = ScoreItem(root, "ModePlayerScoreItem", data.Scoreboard.PlayerItem);
    hud.modeBestScoreItem = ScoreItem(root, "ModeBestScoreItem", data.Scoreboard.BestItem);
}

// The three texts hang straight from the root with no panel between, so none has a hidden parent
// of its own and they appear with the root.
void BuildContagion(GameObject& root) {
    const ModeHudData all = Data();
    const ContagionHudData& data = all.Contagion;
    auto& hud = Root<Glimmets::ContagionCombatInterface>(root);
    hud.Indicators = Indicators(root, all.Indicators);
    hud._roundCountDown = &Text(root, "RoundCountDown", data.RoundCountDown);
    hud._sickCountText = &Text(root, "SickCount", data.SickCount);
    hud._healtyPlayerCountText = &Text(root, "HealthyCount", data.HealthyCount);
}

// count images in a row from the row's first place, each hidden or shown.
std::vector<engine::Ref<engine::Image>> Row(GameObject& parent, const char* name,
                                            const HudRowData& row, bool shown) {
    std::vector<engine::Ref<engine::Image>> images;
    // The first image stands at the row's own place, unlike the Duel pips: a Step of 60 and a
    // Count of 3 give offsets 0, 60 and 120. A Count of zero gives an empty list. The images share
    // one name, so they are told apart by their index.
    for (int i = 0; i < row.Count; ++i) {
        engine::Image& image =
            Icon(parent, name, Shifted(row.First, row.Step * static_cast<float>(i)));
        image.gameObject().SetActive(shown);
        images.emplace_back(&image);
    }
    return images;
}

// The portraits are visible as soon as the HUD is active, while the scoreboard icons, the popups
// and the spectating text each start hidden and have to be switched on one by one.
void BuildTeam(GameObject& root) {
    const TeamHudData data = Data().Team;
    auto& hud = Root<PvP::UI::TeamCombatInterface>(root);
    hud._team1InterfaceElement.ProfileImages = Row(root, "Team1Profile", data.Team1Portraits, true);
    hud._team2InterfaceElement.ProfileImages = Row(root, "Team2Profile", data.Team2Portraits, true);
    hud._scoreBoardIcons = Row(root, "ScoreBoardIcon", data.ScoreboardIcons, false);
    for (const auto* sprite : {&data.BlueScoreboardIcon, &data.RedScoreboardIcon})
        RegisterSpriteIfNamed(*sprite);
    hud._blueScoreboardIcon = data.BlueScoreboardIcon;
    hud._redScoreboardIcon = data.RedScoreboardIcon;
    // These four popups share one rectangle, so two shown together would overlap. The match-over
    // popup has a rectangle of its own.
    hud._roundWonPopUp = &Popup(root, "RoundWonPopUp", data.Popup);
    hud._roundLosePopUp = &Popup(root, "RoundLosePopUp", data.Popup);
    hud._victoryPopUp = &Popup(root, "VictoryPopUp", data.Popup);
    hud._defeatPopUp = &Popup(root, "DefeatPopUp", data.Popup);
    hud._mathOverPopUp = &Popup(root, "MatchOverPopUp", data.MatchOverPopUp);
    engine::TextLabel& spectating = Text(root, "SpectatingText", data.SpectatingText);
    spectating.SetText("SPECTATING");
    // The HUD is given the object and not the label, which is why the text is already set here.
    hud.SpectatingText = &spectating.gameObject();
    spectating.gameObject().SetActive(false);
    hud._killInfoPanelController = KillFeed(root, data.KillFeed);
}

void BuildShootout(GameObject& root) {
    const ShootoutHudData data = Data().Shootout;
    auto& hud = Root<PvP::UI::ShootoutCombatInterface>(root);
    hud._winRate = data.WinRate;
    hud._reviveSeconds = data.ReviveSeconds;
    // Fills one team's element under its own group. The score text and the fill bar both start at
    // zero, so they agree before the first score arrives.
    auto side = [&](const char* name, const ShootoutSideData& sideData,
                    PvP::UI::ShootoutGlimmetInterfaceElement& element) {
        GameObject& group = GameObject::Create(name, &root);
        engine::RectTransform::Of(group);
        element.ScoreText = &Text(group, "ScoreText", sideData.ScoreText);
        element.ScoreText->SetText("0");
        engine::Image& bar = Icon(group, "ScoreFillBar", sideData.ScoreFillBar);
        bar.SetFillMethod(engine::FillMethod::Horizontal);
        bar.SetFillAmount(0);
        element.ScoreFillBar = &bar;
        element.ProfileImages = Row(group, "Profile", sideData.Portraits, true);
    };
    side("Team1", data.Team1, hud._team1InterfaceElement);
    side("Team2", data.Team2, hud._team2InterfaceElement);
    hud._countDownText = &Text(root, "CountDownText", data.CountDownText);
    hud._roundWonPopUp = &Popup(root, "RoundWonPopUp", data.Popup);
    hud._roundLosePopUp = &Popup(root, "RoundLosePopUp", data.Popup);
    hud._matchOverPopUp = &Popup(root, "MatchOverPopUp", data.MatchOverPopUp);
    // Unlike the Duel HUD, this one keeps the reference to its countdown.
    hud._lastSecondCountDown = LastSeconds(root, data.LastSeconds);
    hud._killInfoPanelController = KillFeed(root, data.KillFeed);
}

}  // namespace

void RegisterModeHudPrefabs(engine::AssetCatalogue& catalogue) {
    catalogue.RegisterDataFile(kModeHudData, "data/ModeHudData.json");
    // Pairs each catalogue key with the function that fills that prefab's root. The builders share
    // one signature, so a further mode takes a build function and one more row.
    const std::pair<const char*, void (*)(GameObject&)> huds[] = {
        {"DuelCombatInterface", BuildDuel},
        {"DeathmatchCombatInterface", BuildDeathmatch},
        {"WantedCombatInterface", BuildWanted},
        {"TreasureHuntCombatInterface", BuildTreasureHunt},
        {"ContagionCombatInterface", BuildContagion},
        {"TeamCombatInterface", BuildTeam},
        {"ShootoutCombatInterface", BuildShootout},
    };
    for (const auto& [key, build] : huds)
        catalogue.RegisterPrefab(key, {key, build});
}

}  // namespace Glimmets::Content
