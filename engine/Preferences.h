#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// Key-value preferences: int, float and string by key. Kept in one JSON object on disk, written
// atomically (temporary file, then rename) at Save and read at Load. Without a file it lives in
// memory only.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    Preferences() = default;
    explicit Preferences(std::filesystem::path file);

    // Reads the file. A file that cannot be read or parsed is moved aside (never deleted), an error
    // is logged and the store starts empty. A missing file is an empty store.
    void Load();
    // Writes the file; false (and an error line) when it cannot be written.
    bool Save() const;

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    const std::optional<std::filesystem::path>& file() const { return file_; }

private:
    template <class T>
    T Get(const std::string& key, T defaultValue) const;
    void Set(const std::string& key, Value value);

    std::optional<std::filesystem::path> file_;
    mutable std::mutex mutex_;
    std::map<std::string, Value> values_;
};

// The preferences of the current engine: the store installed for it, or an in-memory store of
// its own until one is. Main thread only.
class PlayerPrefs {
public:
    static Preferences& Store();
    // The store must outlive the engine or be replaced before it goes; null goes back to memory.
    static void Use(Preferences* store);

    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static int GetInt(const std::string& key, int defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static float GetFloat(const std::string& key, float defaultValue = 0) {
        return Store().GetFloat(key, defaultValue);
    }
    static std::string GetString(const std::string& key, const std::string& defaultValue = "") {
        return Store().GetString(key, defaultValue);
    }
    static void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
    static void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
    static void SetString(const std::string& key, const std::string& value) {
        Store().SetString(key, value);
    }
    static bool Save() { return Store().Save(); }
};

}  // namespace engine
