#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Preferences.h"
#include "engine/math/MathTypes.h"
#include "engine/testing/TestWorld.h"
#include "foundation/scenes/SceneTypes.h"
#include "foundation/services/FindService.h"
#include "online/analytics/AnalyticsData.h"
#include "platform/http/FakeHttpTransport.h"
#include "tests/online/config/FirebaseWorld.h"

namespace Glimmets {
class PvPBaseSceneControllerService;
}

namespace Glimmets::testing {

// The whole client up to the lobby over the fake backend: a returning player (stored session,
// tutorial done, name chosen) whose profile and catalogue the test may change before Start.
// Start runs the start-up scene until the lobby has begun and its entry refresh is answered.
class LobbyWorld {
public:
    // With a file, the preferences are read from it and saved to it, as across app starts.
    explicit LobbyWorld(const std::filesystem::path& prefsFile = {});
    ~LobbyWorld();

    void Start();
    PvPBaseSceneControllerService& Lobby() const;
    // The first component of type T in the lobby scene (inactive objects included).
    template <class T>
    T& Find() const {
        for (engine::GameObject* root : LobbyRoots())
            for (T* found : root->GetComponentsInChildren<T>(true))
                return *found;
        throw std::logic_error("not in the lobby scene");
    }
    engine::GameObject& Object(const std::string& name) const;

    // Scripts one reply of the current profile record.
    void ReplyProfile();
    void Reply(const std::string& path, const nlohmann::json& body);
    void Fail(const std::string& path, int status = 500);
    std::vector<platform::HttpRequest> RequestsTo(const std::string& path) const;
    // The form fields of a request, in order.
    static std::vector<std::pair<std::string, std::string>> Form(const platform::HttpRequest& r);

    // Scripted touches, one frame per event, in screen pixels.
    void Tap(engine::Vector2 at);
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps, int holdFrames = 0);
    // Frames until the backend's replies have arrived.
    void Settle();

    // The analytics events of the lobby (event names from "mode_selection_enter" on), in order.
    std::vector<AnalyticsData> Events(const std::string& name = "") const;
    void ClearEvents() { analytics.clear(); }
    bool LobbyLoaded() const;

    static nlohmann::json LevelData(int level, int hp, int speed, int attack, int coin, int dna);
    static nlohmann::json Creature(int id, const std::string& assetCode, int level);

    TempDataFolder data;
    // Every analytics event and scene request; they outlive the world, whose teardown still
    // fires events.
    std::vector<AnalyticsData> analytics;
    std::vector<SceneLoadEventData> sceneRequests;
    std::optional<engine::Preferences> filePrefs;
    engine::testing::TestWorld world;
    platform::FakeHttpTransport* http = nullptr;
    nlohmann::json profile;
    nlohmann::json catalogue;
    // The replies of the start-up's loads of the quests and the trophy road.
    nlohmann::json quests = nlohmann::json::array();
    nlohmann::json trophyItems = nlohmann::json::array();
    nlohmann::json userTrophies = nlohmann::json::array();

private:
    std::vector<engine::GameObject*> LobbyRoots() const;
};

}  // namespace Glimmets::testing
