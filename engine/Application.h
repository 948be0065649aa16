#pragma once

#include <filesystem>

namespace engine {

// Process-wide application settings: the data and content folders, frame-rate target, quit state.
class Application {
public:
    // Folder for preferences, the device id, analytics and logs. Created on first use.
    static const std::filesystem::path& DataFolder();
    static void SetDataFolder(std::filesystem::path folder);

    // Folder the asset catalogue reads data assets from; empty until the application sets it.
    static std::filesystem::path ContentFolder();
    static void SetContentFolder(std::filesystem::path folder);

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // True until the application starts quitting.
    static bool isPlaying();
    static bool isQuitting();
};

}  // namespace engine
