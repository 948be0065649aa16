/*
 * Keeps one stored preference per object as a copy in memory: construction reads the store once,
 * later reads use the copy, and Set updates copy and store together.
 */
#include "foundation/prefs/PrefValues.h"

#include "engine/Preferences.h"

namespace Glimmets::PvP::PrefCacheSystem {

using engine::PlayerPrefs;

PrefInt::PrefInt(std::string key, int defaultValue)
    : Value(PlayerPrefs::GetInt(key, defaultValue)), _key(std::move(key)) {}

void PrefInt::Set(int value) {
    Value = value;
    PlayerPrefs::SetInt(_key, value);
}

PrefFloat::PrefFloat(std::string key)
    : Value(PlayerPrefs::GetFloat(key, 0)), _key(std::move(key)) {}

void PrefFloat::Set(float value) {
    Value = value;
    PlayerPrefs::SetFloat(_key, value);
}

PrefString::PrefString(std::string key)
    : Value(PlayerPrefs::GetString(key, "")), _key(std::move(key)) {}

void PrefString::Set(std::string value) {
    Value = std::move(value);
    // Value is passed because the parameter has just been moved from.
    PlayerPrefs::SetString(_key, Value);
}

// With ',' the text "a,,b" gives "a", "" and "b"; an empty Value gives one empty part, so the
// result always has at least one element.
std::vector<std::string> PrefString::GetSplit(char separator) const {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = Value.find(separator, start);
        parts.push_back(
            Value.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return parts;
}

}  // namespace Glimmets::PvP::PrefCacheSystem
