// Start-up of a returning player (tutorial done) to the lobby, in frames: the client's scenes
// over the content folder, stepped as fast as the machine allows (the client's --fast), signing
// in with a new device account against the local servers in this process over loopback, until
// the base scene is active with the loading screen gone. Stepped unpaced, a frame lasts
// microseconds, so the frames a backend reply takes count apart (network_frames), as do the
// frames under the splash or the loading screen, whose lengths are set by design (wait_frames
// gives those lengths). frames_beyond_waits counts the frames with none of them: the frames the
// start-up itself adds.
#include <benchmark/benchmark.h>
#include <spdlog/sinks/null_sink.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "content/paths/ContentFolder.h"
#include "content/physics/LayerRegistry.h"
#include "content/scenes/SceneRegistry.h"
#include "devserver/DevServer.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "foundation/loading/LoadingService.h"
#include "foundation/scenes/SceneTypes.h"
#include "foundation/services/ServiceLocator.h"
#include "online/http/HttpTransportModule.h"
#include "online/http/OnlineSettings.h"
#include "online/transport/SocketConnectionService.h"
#include "platform/http/CurlHttpTransport.h"

namespace {

using namespace Glimmets;

constexpr int kFramesPerSecond = 60;
// The loading screen's filler runs to full in this many seconds once the minimum is over.
constexpr double kLoadingFillSeconds = 0.5;
// Real time the start-up may take at most.
constexpr auto kLimit = std::chrono::seconds(60);

double SplashSeconds() {
    std::ifstream in(Content::ContentFolder::Source() / "data" / "StartupContent.json");
    return nlohmann::json::parse(in).value("splashSeconds", 2.0);
}

// A data folder of its own, removed at the end.
struct DataFolder {
    std::filesystem::path path;

    DataFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "glimmets-startup-XXXXXX";
        path = mkdtemp(pattern.data());
    }
    ~DataFolder() { std::filesystem::remove_all(path); }
};

// The client's own transport, counting the requests that wait for their reply.
class CountingTransport : public platform::HttpTransport {
public:
    explicit CountingTransport(engine::Engine& engine)
        : transport_(engine.mainThread(), platform::CurlHttpTransport::Settings{true}) {}

    void Post(platform::HttpRequest request, platform::HttpCallback onComplete) override {
        ++inFlight_;
        transport_.Post(std::move(request),
                        [this, onComplete = std::move(onComplete)](platform::HttpResponse reply) {
                            --inFlight_;
                            onComplete(std::move(reply));
                        });
    }
    bool Waiting() const { return inFlight_ > 0; }

private:
    platform::CurlHttpTransport transport_;
    int inFlight_ = 0;
};

const LoadingService* Loading() {
    auto* locator = ServiceLocator::Instance();
    return locator ? locator->Get<LoadingService>() : nullptr;
}

bool LobbyReady(engine::Engine& engine) {
    const engine::Scene* active = engine.scenes().GetActiveScene();
    const auto* loading = Loading();
    return active && active->name() == SceneName(SceneTypes::PvP_Base) && loading &&
           !loading->isLoadingActive;
}

// The splash or the loading screen is up.
bool ScreenUp() {
    const auto* loading = Loading();
    return loading && (loading->isLoadingActive ||
                       (loading->splashPanel && loading->splashPanel->activeInHierarchy()));
}

struct Count {
    long frames = 0;
    long network = 0;
    long own = 0;
};

void BM_StartUpToLobby(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    devserver::Settings serverSettings;
    serverSettings.httpPort = serverSettings.tcpPort = serverSettings.udpPort = 0;
    serverSettings.contentDirectory = Content::ContentFolder::Source();
    serverSettings.logger =
        std::make_shared<spdlog::logger>("bench", std::make_shared<spdlog::sinks::null_sink_mt>());
    devserver::DevServer server(serverSettings);
    server.Start();

    OnlineSettings online = OnlineSettings::Current();
    online.environment = UrlVersions::Local;
    online.backendUrl = "http://127.0.0.1:" + std::to_string(server.GetPorts().http);
    OnlineSettings::Set(online);
    TransportSettings::Current().udpPort = server.GetPorts().udp;
    engine::Application::SetContentFolder(Content::ContentFolder::Source());
    Content::RegisterLayers();

    Count count;
    for (auto _ : state) {
        DataFolder data;
        engine::Application::SetDataFolder(data.path);
        engine::Preferences prefs(data.path / "prefs.json");
        prefs.SetInt("IsTutorialCompleted", 1);
        prefs.SetInt("IsUsernameChanged", 1);
        engine::Engine engine;
        auto transport = std::make_unique<CountingTransport>(engine);
        const CountingTransport& http = *transport;
        engine.Module<HttpTransportModule>().Use(std::move(transport));
        engine::PlayerPrefs::Use(&prefs);
        Content::RegisterScenes(engine);
        engine.scenes().LoadScene("InitializingScene");
        engine::FrameLoopSettings loop;
        loop.framesPerSecond = kFramesPerSecond;
        loop.paced = false;
        const auto deadline = std::chrono::steady_clock::now() + kLimit;
        count = {};
        count.frames = engine::RunFrameLoop(engine, loop, [&] {
            if (http.Waiting())
                ++count.network;
            else if (!ScreenUp())
                ++count.own;
            return LobbyReady(engine) || std::chrono::steady_clock::now() > deadline;
        });
        if (!LobbyReady(engine))
            state.SkipWithError("no lobby within the time limit");
        engine.Quit();
        engine::PlayerPrefs::Use(nullptr);
    }
    const double waits =
        (SplashSeconds() + LoadingService::kMinimumLoadingSeconds + kLoadingFillSeconds) *
        kFramesPerSecond;
    state.counters["frames"] = static_cast<double>(count.frames);
    state.counters["network_frames"] = static_cast<double>(count.network);
    state.counters["wait_frames"] = waits;
    state.counters["frames_beyond_waits"] = static_cast<double>(count.own);
}
BENCHMARK(BM_StartUpToLobby)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
