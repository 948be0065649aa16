#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "foundation/scenes/SceneTypes.h"
#include "foundation/services/ServiceLocator.h"
#include "online/analytics/AnalyticsData.h"
#include "online/http/OnlineSettings.h"
#include "online/protocol/UserRecords.h"
#include "platform/http/FakeHttpTransport.h"
#include "tests/online/config/FirebaseWorld.h"

namespace Glimmets::testing {

// The initializing scene's online services over a fake backend: the foundation's services and
// events, the analytics and catalogue content and the backend services, in a test world of its
// own with a fresh data folder. Script replies and preferences, then Start.
class BackendWorld {
public:
    // Over the fake transport, or with a real one when fakeBackend is false.
    explicit BackendWorld(bool fakeBackend = true);
    ~BackendWorld();

    // Frames paced to real time until done holds; false after limit.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);
    // Places everything and runs the first frames. With the splash, the sign-in starts once the
    // services have begun; without it nothing calls the backend but the version check.
    void Start(bool withSplash = true);
    void Step(double seconds) { world.Step(seconds); }
    void Frames(int count) { world.Frames(count); }

    template <class T>
    T& Get() {
        T* service = ServiceLocator::Instance()->Get<T>();
        if (!service)
            throw std::logic_error("service not placed");
        return *service;
    }

    void Reply(const std::string& path, const std::string& body, int status = 200,
               const std::string& reason = "OK");
    void NoReply(const std::string& path);
    // The paths of the requests so far, in order.
    std::vector<std::string> Paths() const;
    // The requests to a path, in order.
    std::vector<platform::HttpRequest> RequestsTo(const std::string& path) const;
    // Forgets the requests and analytics events so far.
    void ClearRecords();
    // Stores a session as the sign-in does, saved `ageSeconds` ago, with the credentials "dev"
    // and "pw"; call before Start.
    void StoreSession(int userId, const std::string& hashId, int expiresIn, long ageSeconds);
    void StoreSaveTime(long ageSeconds);
    static void StoreCredentials();

    TempDataFolder data;
    // Every analytics event that reached the sinks, every scene request and every session
    // the sign-in announced; they outlive the world, whose teardown still fires events.
    std::vector<AnalyticsData> analytics;
    std::vector<SceneLoadEventData> sceneRequests;
    std::vector<UserInfoData> signIns;
    engine::testing::TestWorld world;
    platform::FakeHttpTransport* http = nullptr;

private:
    std::size_t firstRequest_ = 0;
};

// A text encrypted and read back as any tool holding the default session key would.
std::string EncryptStored(const std::string& text);
std::optional<std::string> DecryptStored(const std::string& stored);

// Texts of a login reply and a profile reply.
std::string LoginReply(int userId, const std::string& hashId, int expiresIn = 86400,
                       const std::string& token = "token-1");
std::string ProfileReply(const std::string& hashId, int lastPlayedGameMode = 7,
                         const std::string& username = "Player One");

}  // namespace Glimmets::testing
