#pragma once

#include <string>
#include <vector>

namespace engine {

// The device the app runs on: its identity and hardware facts, haptics, the clipboard and
// opening external addresses. Headless: the facts are settings of the stand-in, kept per engine
// (a new engine starts from the defaults, as a restart would), and the actions are recorded so
// that tests can read them. Main thread only.
class Device {
public:
    // 32 lower-case hex digits, generated once and kept in <data folder>/device-id; the same on
    // every run with that data folder. A missing or empty file gets a fresh identifier.
    static std::string uniqueIdentifier();

    // "Android" unless set, so that platform-dependent paths run as on the device the game
    // targets.
    static std::string platform();
    static void SetPlatform(std::string platform);
    // "Headless" unless set.
    static std::string model();
    static void SetModel(std::string model);
    // The host's system name and release unless set.
    static std::string operatingSystem();
    static void SetOperatingSystem(std::string operatingSystem);
    // Screen density in dots per inch (440 unless set); non-positive or non-finite values are
    // refused with a warning.
    static float dpi();
    static void SetDpi(float dpi);
    // 8192 unless set.
    static int maxTextureSize();
    static void SetMaxTextureSize(int size);
    // The app's own build number (1 unless set).
    static int buildNumber();
    static void SetBuildNumber(int build);

    // Haptics are on unless switched off; a light tap while they are off does nothing.
    static bool hapticsEnabled();
    static void SetHapticsEnabled(bool enabled);
    static void LightTap();
    // Light taps delivered while haptics were on.
    static int lightTapCount();

    static std::string clipboard();
    static void SetClipboard(std::string text);

    // Logs the address and records it; an empty address is refused with a warning.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedUrls();
};

}  // namespace engine
