/*
 * Sets up the sign-in, user data, quest, trophy and version services of the initializing scene,
 * along with the canvases they use. AddOnlineBackendServices registers the prefabs and data files
 * first, because PlaceFacade instantiates the update panel and PlaceUserData reads the quest and
 * item files by those keys. It then opens a build scope and places the events, the HTTP client,
 * the version and server objects, the sign-in and the user data, in that order. The Place
 * functions link the services by setting their fields while that scope is open.
 */
#include "content/online/OnlineServicesContent.h"

#include <vector>

#include "content/scenes/PlaceComponent.h"
#include "engine/AssetCatalogue.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "online/auth/AuthService.h"
#include "online/auth/CryptographyService.h"
#include "online/auth/FacebookAuthService.h"
#include "online/auth/GoogleAuthService.h"
#include "online/auth/LocalUserAuthService.h"
#include "online/auth/LoginUserCanvas.h"
#include "online/auth/RegisterUserCanvas.h"
#include "online/auth/RegisterUserHttpRequestService.h"
#include "online/auth/TermsAndServicesCanvas.h"
#include "online/auth/UserAuthCanvasService.h"
#include "online/catalogue/DataAsset.h"
#include "online/events/OnlineEvents.h"
#include "online/http/HttpClientService.h"
#include "online/http/OnlineSettings.h"
#include "online/quest/QuestService.h"
#include "online/server/GameServerService.h"
#include "online/trophy/TrophyRoadService.h"
#include "online/user/GetLastPlayedGameModeHttpRequestService.h"
#include "online/user/ProfileDataHttpRequestService.h"
#include "online/user/UserDataService.h"
#include "online/user/UserDeviceTokenHttpRequestService.h"
#include "online/version/VersionController.h"

namespace Glimmets::Content {
namespace {

constexpr const char* kTermsCanvas = "TermsAndServicesCanvas";
constexpr const char* kUpdateRequiredPanel = "UpdateRequiredPanel";
constexpr const char* kQuestPersistentData = "QuestPersistentData";
constexpr const char* kAllItems = "AllItems";
// The version canvas has the higher sorting order, so the update panel lies above the sign-in
// canvas when both are up.
constexpr int kSignInCanvasOrder = 50;
constexpr int kVersionCanvasOrder = 100;

// One template of the quest content file: its kind and how its card shows it.
struct QuestTemplateContent {
    // Read as a plain number; ReadQuestPresentation casts it to Quest::QuestTemplateType.
    int Type = 0;
    std::vector<Quest::QuestMainType> MainTypes;
    std::string Sprite;
    int ActiveGUI = 0;
    int ActiveValue = 0;

    // Pairs each JSON key with the member it fills. A new member needs an entry here too, or it
    // isn't read from the file.
    static constexpr auto Fields() {
        using Q = QuestTemplateContent;
        return std::make_tuple(Json::F("Type", &Q::Type), Json::F("MainTypes", &Q::MainTypes),
                               Json::F("Sprite", &Q::Sprite), Json::F("ActiveGUI", &Q::ActiveGUI),
                               Json::F("ActiveValue", &Q::ActiveValue));
    }
};

struct QuestContent {
    std::vector<QuestTemplateContent> templates;

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("templates", &QuestContent::templates));
    }
};

// Goes through RectTransform::Of before returning, so a component added by the caller comes after
// the rect. The template below builds on this and returns the new component instead of the object.
engine::GameObject& AddUi(engine::GameObject& parent, const char* name) {
    engine::GameObject& child = engine::GameObject::Create(name, &parent);
    engine::RectTransform::Of(child);
    return child;
}

template <class T>
T& AddUi(engine::GameObject& parent, const char* name) {
    return AddUi(parent, name).AddComponent<T>();
}

engine::GameObject& AddCanvas(engine::Scene& scene, const char* name, int sortingOrder) {
    engine::GameObject& object = scene.CreateGameObject(name);
    engine::RectTransform::Of(object);
    object.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
    return object;
}

// Makes the widgets first and adds the TermsAndServicesCanvas component last, when its five
// references can be set in one go. The root stays active; just the exclamation mark and the
// loading circle start hidden.
void BuildTermsCanvas(engine::GameObject& root) {
    engine::RectTransform::Of(root).SetSizeDelta({1200, 800});
    root.AddComponent<engine::Image>();
    AddUi<engine::TextLabel>(root, "Terms")
        .SetText("By playing you accept the Terms of Service and the Privacy Policy.");
    auto& checkBox = AddUi<engine::Toggle>(root, "CheckBox");
    // Starts unticked, set without raising the toggle's change notification.
    checkBox.SetIsOnWithoutNotify(false);
    checkBox.gameObject().AddComponent<engine::Image>();
    auto& accept = AddUi<engine::Button>(root, "AcceptButton");
    accept.gameObject().AddComponent<engine::Image>();
    auto& acceptText = AddUi<engine::TextLabel>(accept.gameObject(), "AcceptText");
    acceptText.SetText("Accept");
    engine::GameObject& exclamation = AddUi(root, "ExclamationMark");
    exclamation.AddComponent<engine::Image>();
    exclamation.SetActive(false);
    engine::GameObject& loading = AddUi(root, "LoadingCircle");
    loading.AddComponent<engine::Image>();
    loading.SetActive(false);

    auto& terms = root.AddComponent<TermsAndServicesCanvas>();
    terms.acceptButton = accept;
    terms.checkBox = checkBox;
    terms.acceptText = acceptText;
    terms.exclamationMark = exclamation;
    terms.loadingCircle = loading;
}

// An e-mail sign-in form under the sign-in canvas, hidden until opened: its text fields, a
// submit button and a feedback line.
template <class Form>
void AddSignInForm(
    engine::GameObject& authCanvas, const char* name, const char* title,
    std::initializer_list<std::pair<const char*, engine::Ref<engine::TextInput> Form::*>> fields,
    const char* submitText) {
    // Each entry of fields pairs an input's object name with a pointer to the form member that
    // receives it, so one template serves forms with different inputs.
    engine::GameObject& root = AddUi(authCanvas, name);
    engine::RectTransform::Of(root).SetSizeDelta({1000, 900});
    root.AddComponent<engine::Image>();
    AddUi<engine::TextLabel>(root, "Title").SetText(title);
    auto& form = root.AddComponent<Form>();
    for (const auto& [fieldName, field] : fields) {
        engine::TextInput& input = AddUi<engine::TextInput>(root, fieldName);
        input.gameObject().AddComponent<engine::Image>();
        // Stores the input in the member the pair names: for "EmailInput" on the login form that
        // is loginIdInput.
        form.*field = input;
    }
    auto& submit = AddUi<engine::Button>(root, "SubmitButton");
    submit.gameObject().AddComponent<engine::Image>();
    AddUi<engine::TextLabel>(submit.gameObject(), "Text").SetText(submitText);
    form.submitButton = submit;
    form.feedbackText = AddUi<engine::TextLabel>(root, "Feedback");
    root.SetActive(false);
}

void AddSignInForms(engine::GameObject& authCanvas) {
    // The form type is written out because it can't be deduced from the nested braced lists.
    AddSignInForm<LoginUserCanvas>(authCanvas, "LoginUserCanvas", "Log in",
                                   {{"EmailInput", &LoginUserCanvas::loginIdInput},
                                    {"PasswordInput", &LoginUserCanvas::passwordInput}},
                                   "Log in");
    AddSignInForm<RegisterUserCanvas>(authCanvas, "RegisterUserCanvas", "Create an account",
                                      {{"UsernameInput", &RegisterUserCanvas::userNameInput},
                                       {"EmailInput", &RegisterUserCanvas::emailInput},
                                       {"PasswordInput", &RegisterUserCanvas::passwordInput}},
                                      "Register");
}

// Holds a picture and a text but no button, so nothing on the panel itself closes it.
void BuildUpdateRequiredPanel(engine::GameObject& root) {
    engine::RectTransform::Of(root).SetSizeDelta({1000, 500});
    root.AddComponent<engine::Image>();
    AddUi<engine::TextLabel>(root, "Info")
        .SetText("A new version of Glimmets is available. Please update the game to keep playing.");
}

void RegisterTemplates(engine::AssetCatalogue& catalogue) {
    catalogue.RegisterPrefab(kTermsCanvas, {kTermsCanvas, BuildTermsCanvas});
    catalogue.RegisterPrefab(kUpdateRequiredPanel,
                             {kUpdateRequiredPanel, BuildUpdateRequiredPanel});
    catalogue.RegisterDataFile(kQuestPersistentData, "data/quest_templates.json");
    catalogue.RegisterDataFile(kAllItems, "data/AllItems.json");
}

// Gives empty quest data if the file can't be read; otherwise the entries keep the order of the
// file.
Quest::QuestPersistentData ReadQuestPresentation() {
    Quest::QuestPersistentData data;
    auto content = ReadDataAsset<QuestContent>(kQuestPersistentData);
    if (!content)
        return data;
    for (const auto& entry : content->templates)
        data.QuestDatas.push_back({static_cast<Quest::QuestTemplateType>(entry.Type),
                                   entry.MainTypes, entry.Sprite, entry.ActiveGUI,
                                   entry.ActiveValue});
    return data;
}

void RegisterSprite(const std::string& name) {
    engine::SpriteRegistry::current().Register(name);
}

// The first four are lists, which may be empty. The coin, DNA and gem models can each be unset, so
// they are tested before their sprite is read.
void RegisterSprites(const PvPBase::TrophyRoad::AllItems& items) {
    for (const auto* models : {&items.GameModeItemModels, &items.CurrencyModels,
                               &items.GlimmetEvolutionModels, &items.QuestModels})
        for (const auto& model : *models)
            RegisterSprite(model.ItemSprite);
    for (const auto* model : {&items.CoinModel, &items.DnaModel, &items.GemModel})
        if (*model)
            RegisterSprite((*model)->ItemSprite);
}

// The six events share one object, which is placed ahead of the services so that the events are
// there when those are added.
void PlaceEvents(engine::Scene& scene) {
    engine::GameObject& events = scene.CreateGameObject("OnlineEvents");
    events.AddComponent<LocalAuthDataEvent>();
    events.AddComponent<OtherUsersProfileDataFetch>();
    events.AddComponent<SelectedGlimmetChangeSuccessEvent>();
    events.AddComponent<BattleStartReceivedEvent>();
    events.AddComponent<LoginRequestFailedEvent>();
    events.AddComponent<RegisterRequestFailedEvent>();
}

// The version controller is made before the server service, which needs a reference to it. If the
// panel prefab can't be instantiated, the controller is given null for its panel.
void PlaceFacade(engine::Scene& scene, engine::AssetCatalogue& catalogue) {
    engine::GameObject& versionCanvas = AddCanvas(scene, "VersionCanvas", kVersionCanvasOrder);
    engine::GameObject* panel =
        catalogue.InstantiateByKey(kUpdateRequiredPanel, &versionCanvas.transform());
    if (panel)
        panel->SetActive(false);
    auto& version = versionCanvas.AddComponent<VersionControl::VersionController>();
    // Both parts come from the same build number, so the text and the number agree: build 42 gives
    // "1.0.42" and 42.
    version._versionData = {"1.0." + std::to_string(engine::Device::buildNumber()),
                            engine::Device::buildNumber()};
    version._updateRequiredPanel = panel;
    PlaceComponent<GameServerService>(scene, "GameServerService")._versionController = version;
}

void PlaceSignIn(engine::Scene& scene) {
    const OnlineSettings& settings = OnlineSettings::Current();
    auto& cryptography = PlaceComponent<CryptographyService>(scene, "CryptographyService");
    cryptography.key = settings.sessionKey;
    cryptography.iv = settings.sessionIv;
    PlaceComponent<AuthService>(scene, "AuthService");
    PlaceComponent<LocalUserAuthService>(scene, "LocalUserAuthService");

    engine::GameObject& authCanvas = AddCanvas(scene, "AuthCanvas", kSignInCanvasOrder);
    engine::GameObject& background = AddUi(authCanvas, "BGPanel");
    background.AddComponent<engine::Image>();
    AddSignInForms(authCanvas);
    // The service sits beside the canvas, which stays down unless the sign-in needs it.
    engine::GameObject& canvasHolder = scene.CreateGameObject("UserAuthCanvasService");
    auto& canvasService = canvasHolder.AddComponent<UserAuthCanvasService>();
    // The service is handed the canvas and its background but not the forms, which sit under the
    // canvas.
    canvasService.authCanvas = authCanvas;
    canvasService.BGpanel = background;
    // Done once the canvas is filled. The forms are inactive on their own as well, so activating
    // the canvas brings up the background and no form.
    authCanvas.SetActive(false);

    PlaceComponent<RegisterUserHttpRequestService>(scene, "RegisterUserHttpRequestService");
    PlaceComponent<FacebookAuthService>(scene, "FacebookAuthService");
    PlaceComponent<GoogleAuthService>(scene, "GoogleAuthService");
}

void PlaceUserData(engine::Scene& scene) {
    auto& userData = PlaceComponent<UserDataService>(scene, "UserDataService");
    // The profile and currency services share the user data service's object instead of getting
    // their own.
    userData.ProfileService = userData.gameObject().AddComponent<Profile::ProfileService>();
    userData.CurrencyService = userData.gameObject().AddComponent<Currency::CurrencyService>();
    // A reference, so the assignment below fills the profile service's own list. The loop
    // registers the sprite of each entry, so a further picture needs just one more row.
    auto& pictures = userData.ProfileService->_profilePictures._profilePictureArray;
    pictures = {{Profile::ProfilePictureName::Default, "ProfilePicture_Default"}};
    for (const auto& picture : pictures)
        RegisterSprite(picture.Sprite);
    PlaceComponent<ProfileDataHttpRequestService>(scene, "ProfileDataHttpRequestService");
    PlaceComponent<UserDeviceTokenHttpRequestService>(scene, "UserDeviceTokenHttpRequestService");
    PlaceComponent<GetLastPlayedGameModeHttpRequestService>(
        scene, "GetLastPlayedGameModeHttpRequestService");
    PlaceComponent<QuestService>(scene, "QuestService")._questPersistentData =
        ReadQuestPresentation();
    auto& trophies = PlaceComponent<TrophyRoadService>(scene, "TrophyRoadService");
    if (auto items = ReadDataAsset<PvPBase::TrophyRoad::AllItems>(kAllItems))
        trophies.AllItems = std::move(*items);
    // Reads from the service's copy, because items has been moved from by then. If the file
    // couldn't be read, this walks the default AllItems instead.
    RegisterSprites(trophies.AllItems);
}

}  // namespace

void AddOnlineBackendServices(engine::Scene& initializingScene) {
    auto& catalogue = engine::Engine::Current().Module<engine::AssetCatalogue>();
    RegisterTemplates(catalogue);
    // The fields are set before the services wake, as the editor would have them.
    engine::BuildScope build;
    // The build scope lasts until this function returns, so everything placed from here on is
    // complete before the services wake. A field set after the return would come too late for
    // that.
    PlaceEvents(initializingScene);
    PlaceComponent<HttpClientService>(initializingScene, "HttpClientService").urlVersion =
        OnlineSettings::Current().environment;
    PlaceFacade(initializingScene, catalogue);
    PlaceSignIn(initializingScene);
    PlaceUserData(initializingScene);
}

}  // namespace Glimmets::Content
