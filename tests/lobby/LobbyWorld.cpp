/*
 * Builds a complete client on a fake HTTP backend and brings it to the lobby as a returning
 * player. The constructor resets process-wide state, installs the fake transport, stores a session
 * and fills in default profile and catalogue records that a test may still edit. Start scripts the
 * replies, loads the first scene and runs frames until the lobby is ready. After that, the helpers
 * look up scene objects, script more replies, inject touches and filter the recorded requests and
 * events. Time and replies advance just when frames run, so a helper that waits does so by running
 * frames.
 */
#include "tests/lobby/LobbyWorld.h"

#include <chrono>
#include <stdexcept>

#include "content/physics/LayerRegistry.h"
#include "content/scenes/SceneRegistry.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "foundation/events/FoundationEvents.h"
#include "lobby/scene/PvPBaseSceneControllerService.h"
#include "online/analytics/AnalyticsEvent.h"
#include "online/auth/StoredSession.h"
#include "online/data/PvpPersistentSceneData.h"
#include "online/http/HttpTransportModule.h"
#include "online/http/OnlineSettings.h"
#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"

namespace Glimmets::testing {
namespace {

using nlohmann::json;

// The index is the catalogue id minus one: id 1 is Bubo and id 2 is DovaDari. The profile in the
// constructor uses the same pairs, so keep the order.
const char* const kCreatures[] = {"Bubo",       "DovaDari", "Croco",    "Foxie",
                                  "ZovezoDuve", "Videv",    "Venomeon", "Voltic"};

// Encrypts with the default session key and IV and then encodes as Base64. The constructor
// installs default OnlineSettings before it stores the session, so the writer here and the client
// work from the same defaults.
std::string Encrypted(const std::string& text) {
    return platform::Base64::Encode(*platform::AesCbc::Encrypt(
        text, OnlineSettings::kDefaultSessionKey, OnlineSettings::kDefaultSessionIv));
}

// A login reply saved a minute ago, which the sign-in reuses.
void StoreFreshSession(engine::testing::TestWorld& world) {
    engine::PlayerPrefs::SetString(
        StoredSession::kUserInfoKey,
        Encrypted(
            R"({"token":"token-1","expiresIn":86400,"id":"login-1","user":{"id":1,"hashId":"H1"}})"));
    // The save time is taken from the world's clock and not the system's, so that the session is
    // one minute old by the time the client itself sees.
    engine::PlayerPrefs::SetString(
        StoredSession::kSaveTimeKey,
        StoredSession::EncodeSaveTime(world.clock().UtcNow() - std::chrono::seconds(60)));
    engine::PlayerPrefs::SetString(StoredSession::kAuthValuesKey,
                                   Encrypted(R"({"userName":"dev","email":null,"password":"pw"})"));
}

}  // namespace

json LobbyWorld::LevelData(int level, int hp, int speed, int attack, int coin, int dna) {
    // The third skill gets one point more than the other two: attack 120 gives 120, 120 and 121. A
    // mix-up between the third skill and the others therefore shows in a test.
    return {{"level", level},
            {"hp", hp},
            {"speed", speed},
            {"skill1Atk", attack},
            {"skill2Atk", attack},
            {"skill3Atk", attack + 1},
            {"nextLevelRequiredCoin", coin},
            {"nextLevelRequiredDna", dna}};
}

json LobbyWorld::Creature(int id, const std::string& assetCode, int level) {
    // The figures grow with the level, and nextLevelData equals what this method would give as
    // levelData one level up. For level 2, levelData has hp 1200, attack 120, coin 200 and dna 40,
    // and nextLevelData has level 3, hp 1300, attack 130, coin 300 and dna 60.
    return {{"id", id},
            {"name", assetCode},
            {"assetCode", assetCode},
            {"levelData",
             LevelData(level, 1000 + 100 * level, 1000, 100 + 10 * level, 100 * level, 20 * level)},
            {"nextLevelData", LevelData(level + 1, 1100 + 100 * level, 1000, 110 + 10 * level,
                                        100 * (level + 1), 20 * (level + 1))}};
}

LobbyWorld::LobbyWorld(const std::filesystem::path& prefsFile) : world(1.0f / 60.0f, false) {
    if (!prefsFile.empty()) {
        filePrefs.emplace(prefsFile);
        filePrefs->Load();
        // PlayerPrefs is handed a pointer into this object. filePrefs is declared before world and
        // so is destroyed after it, which keeps the pointer valid while the world shuts down.
        engine::PlayerPrefs::Use(&*filePrefs);
    }
    // These settings are static and survive from one test to the next in the same process. A test
    // that wants another value must set it after this constructor and before Start.
    OnlineSettings::Set(OnlineSettings{});
    PvpPersistentSceneData::SelectedMode.reset();
    PvpPersistentSceneData::AppliedModePending = false;
    PvpPersistentSceneData::IsClickedTrophyOnGameEndPanel = false;
    PvpPersistentSceneData::SelectedGlimmetAssetCode.clear();
    engine::Engine& engine = world.engine();
    auto transport = std::make_unique<platform::FakeHttpTransport>(
        engine.mainThread(), [&engine] { return engine.time().unscaledTime; });
    // The raw pointer is taken before ownership moves to the module. It stays usable as long as
    // that module keeps the transport.
    http = transport.get();
    engine.Module<HttpTransportModule>().Use(std::move(transport));
    // Replies are delivered from a per-frame hook, so nothing arrives unless frames run. The hook
    // captures this, so a LobbyWorld must stay at its address.
    engine.AddSlotHook(engine::FrameSlot::Input, [this] { http->Pump(); });
    Content::RegisterLayers();
    Content::RegisterScenes(engine);

    // The session and the two flags are written after the preference file is loaded, so they
    // replace what an earlier run saved under the same keys.
    StoreFreshSession(world);
    engine::PlayerPrefs::SetInt("IsTutorialCompleted", 1);
    engine::PlayerPrefs::SetInt("IsUsernameChanged", 1);

    catalogue = json::array();
    for (int id = 1; id <= 8; ++id)
        catalogue.push_back(Creature(id, kCreatures[id - 1], 1));
    // Many tests rely on these defaults: user H1, Bubo selected at level 2 while the catalogue has
    // it at level 1, and modes 6 and 7 owned with 7 played last. In these braces a list of
    // string-and-value pairs becomes a JSON object, and a list of such objects becomes an array.
    profile = {
        {"user", {{"hashId", "H1"}, {"username", "Tester"}, {"lastPlayedGameMode", 7}}},
        {"userGlimmets",
         {{{"Glimmy", Creature(1, "Bubo", 2)}, {"IsSelected", 1}, {"AchievedFame", 40}},
          {{"Glimmy", Creature(2, "DovaDari", 1)}, {"IsSelected", 0}, {"AchievedFame", 5}}}},
        {"userBalance", {{"Coin", 500}, {"Dna", 100}, {"CurrentFame", 40}, {"MaximumFame", 60}}},
        {"userGameModes", {{{"Id", 6}, {"Code", "duel"}}, {{"Id", 7}, {"Code", "dm"}}}},
        {"mostPlayedGlimmyId", 1},
        {"gameModeStats",
         {{{"Gamemode", 6}, {"PlayCount", 3}, {"FirstPlaceCount", 1}},
          {{"Gamemode", 7}, {"PlayCount", 2}, {"FirstPlaceCount", 0}}}},
        {"totalKill", 9},
        {"highestKillStreak", 3},
        {"longestWinStreak", 2}};
}

LobbyWorld::~LobbyWorld() = default;

void LobbyWorld::Start() {
    // The replies are scripted before the first scene loads, because the start-up sends its
    // requests as soon as frames run.
    Reply("/required/version", {{"MinimumRequiredVersion", 0}});
    Reply("/glimmets", catalogue);
    Reply("/v1/trophy/items", trophyItems);
    Reply("/v1/user/trophies", userTrophies);
    ReplyProfile();  // the start-up's
    ReplyProfile();  // the lobby entry's
    for (int i = 0; i < 2; ++i)
        Reply("/userQuest/get", quests);
    world.engine().scenes().LoadScene("InitializingScene");
    // The service locator is dereferenced right after this, so the first scene needs its frames to
    // set it up. Events fired before the subscriptions below are not recorded.
    world.Frames(2);
    ServiceLocator& locator = *ServiceLocator::Instance();
    locator.Get<LoadSceneEvent>()->Subscribe(
        [this](SceneLoadEventData request) { sceneRequests.push_back(request); });
    locator.Get<AnalyticsEvent>()->Subscribe(
        [this](AnalyticsData& event) { analytics.push_back(event); });
    locator.Get<FirebaseInitializer>()->firebaseApp().WaitForChecks();
    // Waits at most 1800 frames, 30 seconds at 60 frames a second, for a ready lobby and the
    // second profile request. Running out of frames throws just when the lobby itself is missing;
    // an absent refresh shows up in the tests that count requests.
    for (int frame = 0;
         frame < 60 * 30 && !(LobbyLoaded() && RequestsTo("/v2/user/profile").size() >= 2); ++frame)
        world.Frame();
    if (!LobbyLoaded())
        throw std::runtime_error("the lobby did not load");
    Settle();
}

bool LobbyWorld::LobbyLoaded() const {
    auto* lobby = FindService<PvPBaseSceneControllerService>();
    return lobby && lobby->IsReady();
}

void LobbyWorld::Settle() {
    // Gives up without an error after 300 frames, which is 5 seconds of game time. The two frames
    // that follow let the client act on a reply that came in the last one.
    for (int frame = 0; frame < 60 * 5 && http->PendingCount() > 0; ++frame)
        world.Frame();
    world.Frames(2);
}

PvPBaseSceneControllerService& LobbyWorld::Lobby() const {
    auto* lobby = FindService<PvPBaseSceneControllerService>();
    if (!lobby)
        throw std::logic_error("no lobby");
    return *lobby;
}

std::vector<engine::GameObject*> LobbyWorld::LobbyRoots() const {
    // The cast removes the const that this const method puts on world, so that the lookups can
    // stay const for callers.
    auto* scene =
        const_cast<engine::testing::TestWorld&>(world).engine().scenes().GetSceneByName("PvP_Base");
    if (!scene)
        throw std::logic_error("no lobby scene");
    return scene->GetRootGameObjects();
}

engine::GameObject& LobbyWorld::Object(const std::string& name) const {
    // The first match wins, root by root, and inactive objects are searched too, so a hidden
    // screen can be found. Two objects with one name would make the result depend on the scene's
    // order.
    for (engine::GameObject* root : LobbyRoots()) {
        if (root->name() == name)
            return *root;
        for (auto* transform : root->GetComponentsInChildren<engine::Transform>(true))
            if (transform->gameObject().name() == name)
                return transform->gameObject();
    }
    throw std::logic_error("no lobby object " + name);
}

void LobbyWorld::ReplyProfile() {
    Reply("/v2/user/profile", profile);
}

void LobbyWorld::Reply(const std::string& path, const json& body) {
    // The body is turned into text here, so later edits to profile or catalogue do not reach a
    // reply already scripted. Call this again after such an edit.
    http->Script(path, {platform::HttpOutcome::Reply, 200, "OK", body.dump()});
}

void LobbyWorld::Fail(const std::string& path, int status) {
    // The backend does answer, but with an error status (500 unless given) and an empty object.
    // This is a refusal and not a lost connection.
    http->Script(path, {platform::HttpOutcome::Reply, status, "Refused", "{}"});
}

std::vector<platform::HttpRequest> LobbyWorld::RequestsTo(const std::string& path) const {
    std::vector<platform::HttpRequest> requests;
    for (const auto& request : http->Requests())
        if (request.url.ends_with(path))
            requests.push_back(request);
    return requests;
}

std::vector<std::pair<std::string, std::string>> LobbyWorld::Form(const platform::HttpRequest& r) {
    return r.form.value_or(platform::FormFields{});
}

void LobbyWorld::Tap(engine::Vector2 at) {
    auto& input = world.engine().Module<engine::InputSystem>();
    // Press and release are put in separate frames, so the client sees the finger down for a frame
    // before it lifts.
    input.Queue(engine::InputEvent::TouchDown(0, at));
    world.Frame();
    input.Queue(engine::InputEvent::TouchUp(0, at));
    world.Frame();
}

void LobbyWorld::Drag(engine::Vector2 from, engine::Vector2 to, int steps, int holdFrames) {
    auto& input = world.engine().Module<engine::InputSystem>();
    input.Queue(engine::InputEvent::TouchDown(0, from));
    world.Frame();
    // The moves are evenly spaced and the last one lands exactly on the target: 4 steps from x 0
    // to 100 go to 25, 50, 75 and 100. With 0 steps there is no move and the finger lifts at the
    // target. holdFrames keeps it resting there first, so a drag can end without speed.
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        input.Queue(engine::InputEvent::TouchMove(0, from + (to - from) * t));
        world.Frame();
    }
    world.Frames(holdFrames);
    input.Queue(engine::InputEvent::TouchUp(0, to));
    world.Frame();
}

std::vector<AnalyticsData> LobbyWorld::Events(const std::string& name) const {
    std::vector<AnalyticsData> events;
    for (const AnalyticsData& event : analytics)
        if (name.empty() || event.GetEventName() == name)
            events.push_back(event);
    return events;
}

}  // namespace Glimmets::testing
