/*
 * Builds the settings canvas: its tabs, the sound and graphics controls and the outside links.
 * BuildSettings creates the tab controller first, and AddTabs fills in its content objects. The
 * helpers after it then put their buttons into the settings tab, so the tabs have to come first.
 * The sound and graphics services live on the settings controller's object, while their buttons
 * sit on the canvas and reach them through click listeners.
 */
#include "content/audio/MainMixer.h"
#include "content/lobby/LobbyBuild.h"
#include "engine/tween/TweenAnimation.h"
#include "lobby/scene/BackButton.h"
#include "lobby/scene/PvPBaseSceneControllerService.h"
#include "lobby/settings/GraphicSettingsService.h"
#include "lobby/settings/RedirectToSocials.h"
#include "lobby/settings/SettingsPageLinkRedirector.h"
#include "lobby/settings/SettingsSelectCanvasController.h"
#include "lobby/settings/SettingsSelectionController.h"
#include "lobby/settings/SoundSettingsService.h"

namespace Glimmets::Content {
namespace {

using SelectCanvas = PvPBase::UI::SettingsSelectCanvasController;

// A tab's content with the grow-in it plays when chosen.
engine::Ref<engine::TweenAnimation> Tab(const LobbyWidgets& ui, engine::GameObject& canvas,
                                        const std::string& name,
                                        engine::Ref<engine::GameObject>& content) {
    engine::GameObject& tab = ui.Ui(canvas, name);
    auto& grow = tab.AddComponent<engine::TweenAnimation>();
    grow.kind = engine::TweenAnimationKind::Scale;
    grow.endVector = engine::Vector3(0.9f);
    // This makes endVector the starting scale: the tab grows from 0.9 to its own scale in 0.25
    // seconds.
    grow.from = true;
    grow.duration = 0.25f;
    // Nothing plays at creation, and the finished animation is kept so that it can run again the
    // next time the tab is chosen.
    grow.autoplay = false;
    grow.autoKill = false;
    // The tab object goes back through the reference parameter, because the return value is taken
    // by the animation.
    content = tab;
    return grow;
}

// Each row of the table ties a tab's name to the controller fields and the open method that belong
// to it, through member pointers. A new tab needs a row here and matching members in SelectCanvas.
void AddTabs(const LobbyWidgets& ui, engine::GameObject& canvas, SelectCanvas& tabs) {
    const struct {
        const char* name;
        engine::Ref<engine::GameObject> SelectCanvas::*content;
        engine::Ref<engine::TweenAnimation> SelectCanvas::*animation;
        engine::Ref<engine::Button> SelectCanvas::*button;
        void (SelectCanvas::*open)();
    } entries[] = {
        {"Settings", &SelectCanvas::settings, &SelectCanvas::settingAnim,
         &SelectCanvas::settingsButton, &SelectCanvas::OpenSettings},
        {"Inbox", &SelectCanvas::inbox, &SelectCanvas::inboxAnim, &SelectCanvas::inboxButton,
         &SelectCanvas::OpenInbox},
        {"Friends", &SelectCanvas::friends, &SelectCanvas::friendsAnim,
         &SelectCanvas::friendsButton, &SelectCanvas::OpenFriends},
        {"BattleLog", &SelectCanvas::battleLog, &SelectCanvas::battleLogAnim,
         &SelectCanvas::battleLogButton, &SelectCanvas::OpenBattleLog},
    };
    for (const auto& entry : entries) {
        std::string name = entry.name;
        // One call fills two fields: Tab writes the content object through its last argument and
        // returns the animation. For "Inbox" the objects are "InboxTab" and "InboxTabButton".
        tabs.*entry.animation = Tab(ui, canvas, name + "Tab", tabs.*entry.content);
        engine::Button& button = ui.Button(canvas, name + "TabButton", name);
        // The method pointer is copied out of the row, since the table is gone once this function
        // returns and the listener runs later.
        button.onClick.AddListener([&tabs, open = entry.open] { (tabs.*open)(); }, &tabs);
        tabs.*entry.button = button;
    }
}

// Each toggle is one button with an ON and an OFF label under it. The service receives both label
// objects; which of them shows is not set here.
void AddSoundToggles(const LobbyWidgets& ui, engine::GameObject& tab, SoundSettingsService& sound) {
    const struct {
        const char* setting;
        engine::Ref<engine::GameObject> SoundSettingsService::*on;
        engine::Ref<engine::GameObject> SoundSettingsService::*off;
    } toggles[] = {
        {"SoundFxSetting", &SoundSettingsService::soundFxOn, &SoundSettingsService::soundFxOff},
        {"MusicSetting", &SoundSettingsService::musicOn, &SoundSettingsService::musicOff},
        {"VibrationSetting", &SoundSettingsService::vibrationOn,
         &SoundSettingsService::vibrationOff},
    };
    for (const auto& toggle : toggles) {
        std::string setting = toggle.setting;
        engine::Button& button = ui.Button(tab, setting + "Toggle");
        // The name is captured by value because the loop's string ends with each pass. It is also
        // the key given to ToggleSetting, so renaming a row changes more than the widget names.
        button.onClick.AddListener([&sound, setting] { sound.ToggleSetting(setting); }, &sound);
        sound.*toggle.on = ui.Label(button.gameObject(), setting + "On", "ON").gameObject();
        sound.*toggle.off = ui.Label(button.gameObject(), setting + "Off", "OFF").gameObject();
    }
}

void AddGraphicsButtons(const LobbyWidgets& ui, engine::GameObject& tab,
                        GraphicSettingsService& graphics) {
    const std::pair<const char*, engine::Ref<engine::Button> GraphicSettingsService::*> levels[] = {
        {"Low", &GraphicSettingsService::low},
        {"Mid", &GraphicSettingsService::mid},
        {"High", &GraphicSettingsService::high},
    };
    // Levels are numbered by their place in the table: Low is 0, Mid is 1, High is 2. Reordering
    // the rows would change what ChooseSetting receives.
    int id = 0;
    for (const auto& [name, field] : levels) {
        engine::Button& button = ui.Button(tab, std::string("Graphics") + name, name);
        // The id is copied into the listener, so the button keeps its own number while the counter
        // moves on.
        button.onClick.AddListener([&graphics, id] { graphics.ChooseSetting(id); }, &graphics);
        graphics.*field = button;
        ++id;
    }
}

void AddLinks(const LobbyWidgets& ui, engine::GameObject& tab, const LinksContent& content) {
    // The values are matched by position, so their order has to follow the member order of
    // SettingsLinks. Strings put in the wrong place would still compile.
    const SettingsLinks links{content.support, content.privacyPolicy, content.home, content.discord,
                              content.twitter};
    auto& pages = tab.AddComponent<SettingsPageLinkRedirector>();
    pages.links = links;
    pages._supportButton = ui.Button(tab, "SupportButton", "SUPPORT");
    pages._privacyPolicyButton = ui.Button(tab, "PrivacyPolicyButton", "PRIVACY POLICY");
    auto& socials = tab.AddComponent<RedirectToSocials>();
    // Both components get their own copy of the same links, though each has its own buttons.
    socials.links = links;
    socials.discord = ui.Button(tab, "DiscordButton", "DISCORD");
    socials.twitter = ui.Button(tab, "TwitterButton", "TWITTER");
    socials.tandro = ui.Button(tab, "TandroButton", "TANDRO");
}

}  // namespace

void BuildSettings(LobbyBuild& build) {
    const LobbyWidgets& ui = build.widgets;
    engine::GameObject& canvas = ui.Canvas(build.scene, "SettingsCanvas", 2);
    auto& tabs = canvas.AddComponent<SelectCanvas>();
    build.service.SettingsSelectCanvasController = tabs;
    AddTabs(ui, canvas, tabs);

    PvPBase::SettingsSelectionController& settings = build.settings;
    settings._backButton = ui.ButtonOf<BackButton>(canvas, "SettingsBackButton", "BACK");
    // The services are added to the settings controller's object and not to the canvas built here.
    auto& sound = settings.gameObject().AddComponent<SoundSettingsService>();
    sound.mixer = MainMixer();
    sound.volume = build.content.soundOnVolume;
    settings.soundSettingsService = sound;
    auto& graphics = settings.gameObject().AddComponent<GraphicSettingsService>();
    settings.graphicSettingsService = graphics;

    // tabs.settings is dereferenced here and in the two calls below; it was set by Tab during
    // AddTabs, so these calls cannot move above that one.
    AddSoundToggles(ui, *tabs.settings, sound);
    AddGraphicsButtons(ui, *tabs.settings, graphics);
    AddLinks(ui, *tabs.settings, build.content.links);
}

}  // namespace Glimmets::Content
