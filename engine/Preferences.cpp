/*
 * Holds typed values in a map, loads them from a JSON object and saves them back through a
 * temporary file. A mutex guards the map, so individual reads and writes may come from several
 * threads. PlayerPrefs picks a store through a module of the current engine: the installed one if
 * set, else the in-memory one. Changes reach the disk only when Save is called.
 */
#include "engine/Preferences.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {
namespace {

// The store behind one engine's PlayerPrefs: the one installed for it, else its own in memory.
struct PlayerPrefsState : EngineModule {
    explicit PlayerPrefsState(Engine& /*engine*/) {}
    // Not owned; null selects inMemory.
    Preferences* installed = nullptr;
    Preferences inMemory;
};

PlayerPrefsState& SharedPlayerPrefsState() {
    return Engine::Current().Module<PlayerPrefsState>();
}

void MoveAside(const std::filesystem::path& file) {
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    std::filesystem::path aside = file;
    // Appends to the file name itself, so prefs.json becomes something like
    // prefs.json.bad-1700000000 in the same directory.
    aside += ".bad-" + std::to_string(stamp);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec)
        Log::Error("Preferences: could not move the unreadable file aside: " + ec.message());
    else
        Log::Error("Preferences: unreadable file moved to " + aside.string());
}
}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {}

void Preferences::Load() {
    std::lock_guard lock(mutex_);
    // Cleared before the early return, so loading with a missing file also drops values held in
    // memory.
    values_.clear();
    if (!file_ || !std::filesystem::exists(*file_))
        return;
    std::ifstream in(*file_, std::ios::binary);
    nlohmann::json json;
    try {
        if (!in)
            throw std::runtime_error("cannot open");
        json = nlohmann::json::parse(in);
        if (!json.is_object())
            throw std::runtime_error("not a JSON object");
    } catch (const std::exception& e) {
        // Must close before MoveAside, because Windows can refuse to rename a file that is still
        // open.
        in.close();
        Log::Error(std::string("Preferences: cannot read ") + file_->string() + ": " + e.what());
        MoveAside(*file_);
        return;
    }
    for (const auto& [key, value] : json.items()) {
        // The JSON number form decides the type: 3 loads as int and 3.0 as float. Booleans, nulls,
        // arrays and nested objects are skipped with a warning.
        if (value.is_number_integer())
            values_[key] = value.get<int>();
        else if (value.is_number_float())
            values_[key] = value.get<float>();
        else if (value.is_string())
            values_[key] = value.get<std::string>();
        else
            Log::Warning("Preferences: skipping value of key " + key);
    }
}

bool Preferences::Save() const {
    if (!file_)
        return true;
    nlohmann::json json = nlohmann::json::object();
    {
        // Held only while copying the values, so slow disk work does not block other callers.
        std::lock_guard lock(mutex_);
        for (const auto& entry : values_)
            std::visit([&](const auto& v) { json[entry.first] = v; }, entry.second);
    }
    std::filesystem::path temp = *file_;
    temp += ".tmp";
    std::error_code ec;
    // The error code is not checked here; if the directory is missing, opening the temporary file
    // fails and is reported below.
    std::filesystem::create_directories(file_->parent_path(), ec);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << json.dump(2);
        // Pushes buffered data out so that a write error shows in the stream state before the old
        // file is replaced. The enclosing block then closes the stream ahead of the rename.
        out.flush();
        if (!out) {
            Log::Error("Preferences: cannot write " + temp.string());
            return false;
        }
    }
    std::filesystem::rename(temp, *file_, ec);
    if (ec) {
        Log::Error("Preferences: cannot replace " + file_->string() + ": " + ec.message());
        return false;
    }
    return true;
}

bool Preferences::HasKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return values_.count(key) > 0;
}

void Preferences::DeleteKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    values_.erase(key);
}

void Preferences::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
}

template <class T>
T Preferences::Get(const std::string& key, T defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end())
        return defaultValue;
    // The stored type must match exactly, with no conversion: after SetInt of 3, GetFloat with
    // default 1.5 returns 1.5.
    if (const T* v = std::get_if<T>(&it->second))
        return *v;
    return defaultValue;
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    return Get<int>(key, defaultValue);
}
float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    return Get<float>(key, defaultValue);
}
std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    return Get<std::string>(key, defaultValue);
}

void Preferences::Set(const std::string& key, Value value) {
    std::lock_guard lock(mutex_);
    // Replaces the type along with the value, so a key holds one type at a time.
    values_[key] = std::move(value);
}

void Preferences::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void Preferences::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void Preferences::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

Preferences& PlayerPrefs::Store() {
    PlayerPrefsState& state = SharedPlayerPrefsState();
    return state.installed ? *state.installed : state.inMemory;
}

void PlayerPrefs::Use(Preferences* store) {
    SharedPlayerPrefsState().installed = store;
}

}  // namespace engine
