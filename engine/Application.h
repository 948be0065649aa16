#pragma once

#include <filesystem>

namespace engine {

// Process-wide application settings: the data folder, frame-rate target, quit state.
class Application {
public:
    // Folder for preferences, the device id, analytics and logs. Created on first use.
    static const std::filesystem::path& DataFolder();
    static void SetDataFolder(std::filesystem::path folder);

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // True until the application starts quitting.
    static bool isPlaying();
    static bool isQuitting();
};

}  // namespace engine
