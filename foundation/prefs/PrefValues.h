/*
 * Wraps preference entries as int, float and string values that are read once and then served from
 * memory. Arithmetic ends in Set, so the copy and the store change together; two objects on the
 * same key do not see each other's changes.
 */
#pragma once

#include <string>
#include <vector>

namespace Glimmets::PvP::PrefCacheSystem {

// An integer of the preferences store kept in memory; every change is written back (not saved).
class PrefInt {
public:
    explicit PrefInt(std::string key, int defaultValue = 0);
    int Get() const { return Value; }
    void Set(int value);
    void Add(int value) { Set(Value + value); }
    PrefInt& operator+=(int value) {
        Add(value);
        return *this;
    }
    PrefInt& operator-=(int value) {
        Add(-value);
        return *this;
    }

    // Must stay declared above _key: members initialise in declaration order, and the constructor
    // reads the store with key before moving it into _key.
    int Value;

private:
    std::string _key;
};

class PrefFloat {
public:
    explicit PrefFloat(std::string key);
    float Get() const { return Value; }
    void Set(float value);
    void Add(float value) { Set(Value + value); }
    // Takes whole steps; a fractional change goes through Add.
    PrefFloat& operator+=(int value) {
        Add(static_cast<float>(value));
        return *this;
    }
    PrefFloat& operator-=(int value) {
        Add(static_cast<float>(-value));
        return *this;
    }

    float Value;

private:
    std::string _key;
};

class PrefString {
public:
    explicit PrefString(std::string key);
    const std::string& Get() const { return Value; }
    void Set(std::string value);
    // Splits at every separator, keeping empty parts.
    std::vector<std::string> GetSplit(char separator) const;

    std::string Value;

private:
    std::string _key;
};

}  // namespace Glimmets::PvP::PrefCacheSystem
