/*
 * Keeps the device settings and recorded actions in one module per engine, and the static methods
 * read or change it through the current engine. The identifier alone also lives on disk: the first
 * request reads it from the data folder or generates and stores it, and later requests use the
 * cached copy. Reading treats a missing file like a blank one, so both lead to a new identifier.
 */
#include "engine/device/Device.h"

#include <sys/utsname.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {
namespace {

constexpr const char* kIdentifierFile = "device-id";

std::string HostSystem() {
    utsname host{};
    if (uname(&host) != 0)
        return "Unknown";
    return std::string(host.sysname) + " " + host.release;
}

struct DeviceState : EngineModule {
    explicit DeviceState(Engine& /*engine*/) {}
    std::filesystem::path identifierFolder;
    std::string identifier;
    std::string platform = "Android";
    std::string model = "Headless";
    // The host is asked once, when the engine's state is created; later reads return the stored
    // text.
    std::string operatingSystem = HostSystem();
    float dpi = 440;
    int maxTextureSize = 8192;
    int buildNumber = 1;
    bool hapticsEnabled = true;
    int lightTaps = 0;
    std::string clipboard;
    std::vector<std::string> openedUrls;
};

DeviceState& SharedDeviceState() {
    return Engine::Current().Module<DeviceState>();
}

std::string NewIdentifier() {
    std::random_device source;
    std::string id;
    // Four draws of eight zero-padded hex digits make 32 characters; a draw of 0x2a becomes
    // 0000002a.
    for (int i = 0; i < 4; ++i) {
        // Eight digits plus the terminating null.
        char digits[9];
        std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(source()));
        id += digits;
    }
    return id;
}

std::string ReadIdentifier(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    // If the file did not open, the line stays empty and the search below finds nothing.
    std::getline(in, line);
    const char* space = " \t\r\n";
    auto first = line.find_first_not_of(space);
    if (first == std::string::npos)
        return {};
    // Both positions are inclusive, hence the + 1: for two spaces, ab12 and a carriage return,
    // first is 2 and last is 5, so 4 characters are kept.
    return line.substr(first, line.find_last_not_of(space) - first + 1);
}

// Writes through a temporary file and a rename, so a crash never leaves a half-written file.
bool WriteIdentifier(const std::filesystem::path& file, const std::string& id) {
    std::filesystem::path temp = file;
    temp += ".tmp";
    {
        // The inner block closes the stream before the rename, and trunc drops what an earlier
        // failed attempt may have left.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << id << '\n';
        // Buffered text can fail as late as the actual write, so flushing first lets the check
        // below see that failure and keep the old file in place.
        out.flush();
        if (!out)
            return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    return !ec;
}

std::string LoadOrCreateIdentifier(const std::filesystem::path& folder) {
    std::filesystem::path file = folder / kIdentifierFile;
    std::string id = ReadIdentifier(file);
    if (!id.empty())
        return id;
    id = NewIdentifier();
    // A failed write is logged but not fatal: the caller caches the new identifier, so it holds
    // for this engine while the data folder stays the same.
    if (!WriteIdentifier(file, id))
        Log::Error("Device: cannot store the device identifier in " + file.string());
    return id;
}

}  // namespace

std::string Device::uniqueIdentifier() {
    DeviceState& state = SharedDeviceState();
    std::filesystem::path folder = Application::DataFolder();
    // The cache belongs to one folder, so a changed data folder causes a fresh load instead of
    // returning the old folder's identifier.
    if (state.identifier.empty() || state.identifierFolder != folder) {
        state.identifier = LoadOrCreateIdentifier(folder);
        state.identifierFolder = folder;
    }
    return state.identifier;
}

std::string Device::platform() {
    return SharedDeviceState().platform;
}
void Device::SetPlatform(std::string platform) {
    SharedDeviceState().platform = std::move(platform);
}

std::string Device::model() {
    return SharedDeviceState().model;
}
void Device::SetModel(std::string model) {
    SharedDeviceState().model = std::move(model);
}

std::string Device::operatingSystem() {
    return SharedDeviceState().operatingSystem;
}
void Device::SetOperatingSystem(std::string operatingSystem) {
    SharedDeviceState().operatingSystem = std::move(operatingSystem);
}

float Device::dpi() {
    return SharedDeviceState().dpi;
}
void Device::SetDpi(float dpi) {
    // NaN compares false with everything, so dpi <= 0 alone would let it through.
    if (!std::isfinite(dpi) || dpi <= 0) {
        Log::Warning("Device: ignoring invalid dpi " + std::to_string(dpi));
        return;
    }
    SharedDeviceState().dpi = dpi;
}

int Device::maxTextureSize() {
    return SharedDeviceState().maxTextureSize;
}
void Device::SetMaxTextureSize(int size) {
    SharedDeviceState().maxTextureSize = size;
}

int Device::buildNumber() {
    return SharedDeviceState().buildNumber;
}
void Device::SetBuildNumber(int build) {
    SharedDeviceState().buildNumber = build;
}

bool Device::hapticsEnabled() {
    return SharedDeviceState().hapticsEnabled;
}
void Device::SetHapticsEnabled(bool enabled) {
    SharedDeviceState().hapticsEnabled = enabled;
}

void Device::LightTap() {
    DeviceState& state = SharedDeviceState();
    // Taps made while haptics are off are not counted later, when haptics are switched on again.
    if (state.hapticsEnabled)
        ++state.lightTaps;
}
int Device::lightTapCount() {
    return SharedDeviceState().lightTaps;
}

std::string Device::clipboard() {
    return SharedDeviceState().clipboard;
}
void Device::SetClipboard(std::string text) {
    SharedDeviceState().clipboard = std::move(text);
}

void Device::OpenURL(const std::string& url) {
    if (url.empty()) {
        Log::Warning("Device: cannot open an empty URL");
        return;
    }
    Log::Info("Opening URL " + url);
    SharedDeviceState().openedUrls.push_back(url);
}
// The reference is to the live list, so later OpenURL calls show up in it.
const std::vector<std::string>& Device::openedUrls() {
    return SharedDeviceState().openedUrls;
}

}  // namespace engine
