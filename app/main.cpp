// The game client: boots the initializing scene and runs the frame loop.
#include <csignal>
#include <filesystem>

#include "app/AppSettings.h"
#include "content/paths/ContentFolder.h"
#include "content/physics/LayerRegistry.h"
#include "content/scenes/SceneRegistry.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/input/InputSystem.h"

namespace {
// volatile sig_atomic_t is a type the standard lets a signal handler write; the frame loop's stop
// test reads it.
volatile std::sig_atomic_t stopRequested = 0;
// Sets a flag and nothing more, so Ctrl+C ends the loop in the ordinary way and Quit and the save
// still run.
void OnSignal(int) {
    stopRequested = 1;
}
}  // namespace

int main(int argc, char** argv) {
    Glimmets::AppSettings settings;
    if (auto exitCode = Glimmets::ParseAppSettings(argc, argv, settings))
        return *exitCode;

    // Must come before DataFolder() is read, since the preferences path is built from that folder.
    if (!settings.dataDir.empty())
        engine::Application::SetDataFolder(settings.dataDir);
    const auto& dataFolder = engine::Application::DataFolder();
    if (!settings.logFile.empty() && !engine::Log::AddFile(settings.logFile)) {
        engine::Log::Error("Cannot open the log file " + settings.logFile);
        return 1;
    }
    auto content = Glimmets::Content::ContentFolder::Find(settings.contentDir);
    if (!content) {
        engine::Log::Error(content.error);
        return 1;
    }
    engine::Application::SetContentFolder(content.folder);
    if (!Glimmets::Content::RegisterLayers())
        return 1;
    // Exit code 2 tells refused online settings from the 1 used for log, content and layer
    // failures.
    if (!Glimmets::ApplyOnlineSettings(settings))
        return 2;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    engine::Preferences prefs(dataFolder / "prefs.json");
    prefs.Load();

    int exitCode = 0;
    {
        // The inner block destroys the engine before the save below, so preferences changed during
        // its shutdown are still written. prefs is declared outside it because PlayerPrefs is
        // given a pointer to it.
        engine::Engine engine;
        engine::PlayerPrefs::Use(&prefs);
        // Seeded before the first scene is loaded, so that random draws made while loading follow
        // the given seed.
        if (settings.seed)
            engine::Random::InitState(*settings.seed);
        Glimmets::Content::RegisterScenes(engine);
        if (!settings.inputScript.empty() &&
            !engine.Module<engine::InputSystem>().PlayFile(settings.inputScript))
            return 1;
        engine.scenes().LoadScene("InitializingScene");
        engine::Log::Info("glimmets starting, data folder " + dataFolder.string() +
                          ", content folder " + content.folder.string());

        engine::FrameLoopSettings loop;
        loop.framesPerSecond = engine::Application::targetFrameRate();
        loop.paced = !settings.fast;
        loop.runSeconds = settings.runSeconds;
        long frames = engine::RunFrameLoop(engine, loop, [] { return stopRequested != 0; });
        engine.Quit();
        engine::Log::Info("glimmets stopping after " + std::to_string(frames) + " frames");
    }
    // A run that went well still exits with 1 when its preferences cannot be written.
    if (!prefs.Save())
        exitCode = 1;
    return exitCode;
}
