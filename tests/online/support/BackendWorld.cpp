/*
 * Sets up a world with the online services over a scripted HTTP transport and records what they
 * send and announce. The constructor resets shared static state and installs the fake, which is
 * pumped in the input slot of each frame, so replies arrive only while frames run. Start then
 * places the services, attaches the recorders and resolves the locator. The remaining functions
 * script replies, read back requests and write the encrypted preferences that a stored session
 * consists of.
 */
#include "tests/online/support/BackendWorld.h"

#include <chrono>
#include <memory>
#include <thread>

#include "content/online/ConfigServicesContent.h"
#include "content/online/OnlineServicesContent.h"
#include "engine/Preferences.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/loading/LoadingService.h"
#include "foundation/startup/AssetLoaderService.h"
#include "online/analytics/AnalyticsEvent.h"
#include "online/auth/StoredSession.h"
#include "online/config/FirebaseInitializer.h"
#include "online/data/PvpPersistentSceneData.h"
#include "online/events/OnlineEvents.h"
#include "online/http/HttpTransportModule.h"
#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"

namespace Glimmets::testing {

BackendWorld::BackendWorld(bool fakeBackend) {
    // These values are static and would carry over from an earlier test in the same process.
    OnlineSettings::Set(OnlineSettings{});
    PvpPersistentSceneData::SelectedMode.reset();
    PvpPersistentSceneData::RoomId = 0;
    // With the real transport `http` stays null, so the scripting and request-reading methods must
    // not be used in that mode.
    if (!fakeBackend)
        return;
    engine::Engine& engine = world.engine();
    // The fake reads the engine's time, so a scripted delay passes as the world is stepped.
    auto transport = std::make_unique<platform::FakeHttpTransport>(
        engine.mainThread(), [&engine] { return engine.time().realtime; });
    // The plain pointer is taken before ownership moves to the transport module; it stays usable
    // as long as the module keeps this transport.
    http = transport.get();
    engine.Module<HttpTransportModule>().Use(std::move(transport));
    engine.AddSlotHook(engine::FrameSlot::Input, [this] { http->Pump(); });
}

BackendWorld::~BackendWorld() = default;

void BackendWorld::Start(bool withSplash) {
    engine::Scene& scene = world.scene();
    {
        engine::BuildScope build;
        engine::GameObject& foundation = scene.CreateGameObject("Foundation");
        foundation.AddComponent<ServiceLocator>();
        foundation.AddComponent<AssetLoaderService>();
        if (withSplash)
            foundation.AddComponent<LoadingService>();
        foundation.AddComponent<LoadSceneEvent>();
        foundation.AddComponent<LoadedSceneIsReadyEvent>();
        foundation.AddComponent<UserProfileDataFetchEvent>();
        foundation.AddComponent<UserProfileDataRequiredEvent>();
        foundation.AddComponent<LoginUserInputEnterEvent>();
        foundation.AddComponent<RegisterUserInputEnterEvent>();
    }
    Content::AddOnlineConfigServices(scene);
    Content::AddOnlineBackendServices(scene);

    ServiceLocator& locator = *ServiceLocator::Instance();
    // The recorders subscribe before Resolve and the first frames, so that events fired during
    // start-up are recorded too.
    locator.Get<LoadSceneEvent>()->Subscribe(
        [this](SceneLoadEventData request) { sceneRequests.push_back(request); });
    locator.Get<LocalAuthDataEvent>()->Subscribe(
        [this](UserInfoData info) { signIns.push_back(info); });
    locator.Get<AnalyticsEvent>()->Subscribe(
        [this](AnalyticsData& event) { analytics.push_back(event); });
    locator.Resolve();
    // Waiting here lets the first frames run with the checks finished, instead of depending on how
    // fast they are.
    locator.Get<FirebaseInitializer>()->firebaseApp().WaitForChecks();
    world.Frames(3);
}

// The limit is real time, not world time. The condition is tested first, so one that already holds
// returns true without a frame, whatever the limit. The short sleep gives other threads time to
// work between frames.
bool BackendWorld::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        world.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void BackendWorld::Reply(const std::string& path, const std::string& body, int status,
                         const std::string& reason) {
    http->Script(path, {platform::HttpOutcome::Reply, status, reason, body});
}

void BackendWorld::NoReply(const std::string& path) {
    http->Script(path, {platform::HttpOutcome::NetworkError});
}

std::vector<std::string> BackendWorld::Paths() const {
    const OnlineSettings& settings = OnlineSettings::Current();
    std::string base = settings.BaseAddress(settings.environment);
    std::vector<std::string> paths;
    // The empty path is a suffix of every address, so this yields all requests since the last
    // clearing. An address outside the base is kept whole, which makes a request to a wrong host
    // show up in a comparison.
    for (const auto& request : RequestsTo(""))
        paths.push_back(request.url.starts_with(base) ? request.url.substr(base.size())
                                                      : request.url);
    return paths;
}

// Matches on the end of the address, so "/user/login" would also find "/v1/user/login". The
// requests are returned as copies, which later traffic cannot change.
std::vector<platform::HttpRequest> BackendWorld::RequestsTo(const std::string& path) const {
    std::vector<platform::HttpRequest> requests;
    const auto& all = http->Requests();
    for (std::size_t i = firstRequest_; i < all.size(); ++i)
        if (all[i].url.ends_with(path))
            requests.push_back(all[i]);
    return requests;
}

void BackendWorld::ClearRecords() {
    // The transport keeps its full list; only the starting index moves. Scene requests and
    // sign-ins are not cleared.
    firstRequest_ = http->Requests().size();
    analytics.clear();
}

void BackendWorld::StoreSession(int userId, const std::string& hashId, int expiresIn,
                                long ageSeconds) {
    // The token "old" differs from the default "token-1" of a login reply, so a test can tell a
    // restored session from a fresh one.
    engine::PlayerPrefs::SetString(StoredSession::kUserInfoKey,
                                   EncryptStored(LoginReply(userId, hashId, expiresIn, "old")));
    StoreSaveTime(ageSeconds);
    StoreCredentials();
}

void BackendWorld::StoreSaveTime(long ageSeconds) {
    // Counted back from the world's clock, not the system's, so the age is exact however long the
    // test takes.
    engine::PlayerPrefs::SetString(
        StoredSession::kSaveTimeKey,
        StoredSession::EncodeSaveTime(world.clock().UtcNow() - std::chrono::seconds(ageSeconds)));
}

void BackendWorld::StoreCredentials() {
    engine::PlayerPrefs::SetString(
        StoredSession::kAuthValuesKey,
        EncryptStored(R"({"userName":"dev","email":null,"password":"pw"})"));
}

std::string EncryptStored(const std::string& text) {
    // The cipher text is raw bytes, while preferences hold strings, hence Base64 on the outside.
    // DecryptStored undoes the two steps in reverse and gives no value for text that is not
    // Base64.
    return platform::Base64::Encode(*platform::AesCbc::Encrypt(
        text, OnlineSettings::kDefaultSessionKey, OnlineSettings::kDefaultSessionIv));
}

std::optional<std::string> DecryptStored(const std::string& stored) {
    auto cipher = platform::Base64::Decode(stored);
    if (!cipher)
        return std::nullopt;
    return platform::AesCbc::Decrypt(*cipher, OnlineSettings::kDefaultSessionKey,
                                     OnlineSettings::kDefaultSessionIv);
}

// The outer id and the user's id differ on purpose, "login-7" against 7, so mixing them up shows.
// Texts are pasted in unescaped and must hold no quotes.
std::string LoginReply(int userId, const std::string& hashId, int expiresIn,
                       const std::string& token) {
    return R"({"token":")" + token + R"(","expiresIn":)" + std::to_string(expiresIn) +
           R"(,"id":"login-)" + std::to_string(userId) + R"(","user":{"id":)" +
           std::to_string(userId) + R"(,"hashId":")" + hashId + R"("}})";
}

std::string ProfileReply(const std::string& hashId, int lastPlayedGameMode,
                         const std::string& username) {
    // The list of game modes holds just id 7, the default for the last played mode; another number
    // names a mode that the user does not have.
    return R"({"user":{"hashId":")" + hashId + R"(","username":")" + username +
           R"(","lastPlayedGameMode":)" + std::to_string(lastPlayedGameMode) +
           R"(},"userGlimmets":[],"userBalance":{"Coin":10},"userGameModes":[{"Id":7,"Code":"dm"}]})";
}

}  // namespace Glimmets::testing
