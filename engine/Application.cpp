/*
 * Holds the process-wide folders behind one mutex, along with the frame rate, and reads the play
 * and quit states from the current engine.
 */
#include "engine/Application.h"

#include <cstdlib>
#include <mutex>

#include "engine/Engine.h"

namespace engine {
namespace {
std::mutex mutex;
std::filesystem::path dataFolder;
std::filesystem::path contentFolder;
int frameRate = 60;

// Tries XDG_DATA_HOME, then HOME, then the temporary folder; an empty variable counts as unset.
std::filesystem::path DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "glimmets";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "glimmets";
    return std::filesystem::temp_directory_path() / "glimmets";
}
}  // namespace

const std::filesystem::path& Application::DataFolder() {
    std::lock_guard lock(mutex);
    // A folder set beforehand wins over the default, and setting an empty path brings the default
    // back on the next call.
    if (dataFolder.empty())
        dataFolder = DefaultDataFolder();
    // The error_code overload does not throw when the folder can't be created; the path is
    // returned either way.
    std::error_code ignored;
    std::filesystem::create_directories(dataFolder, ignored);
    return dataFolder;
}

void Application::SetDataFolder(std::filesystem::path folder) {
    std::lock_guard lock(mutex);
    dataFolder = std::move(folder);
}

std::filesystem::path Application::ContentFolder() {
    std::lock_guard lock(mutex);
    return contentFolder;
}

void Application::SetContentFolder(std::filesystem::path folder) {
    std::lock_guard lock(mutex);
    contentFolder = std::move(folder);
}

int Application::targetFrameRate() {
    return frameRate;
}
void Application::SetTargetFrameRate(int fps) {
    frameRate = fps;
}

// Without a current engine both this and isQuitting are false, so neither is simply the opposite
// of the other.
bool Application::isPlaying() {
    return Engine::HasCurrent() && !Engine::Current().IsQuitting();
}
bool Application::isQuitting() {
    return Engine::HasCurrent() && Engine::Current().IsQuitting();
}

}  // namespace engine
