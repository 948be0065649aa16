#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "online/protocol/Json.h"
#include "platform/firebase/RemoteConfigValue.h"

namespace Glimmets {

// A remote-configuration key.
struct RemoteDataVeriable {
    std::string RemoteKey;
};

// A remote-configuration key with the default it takes while nothing has been fetched.
template <class T>
struct RemoteDataTypedVeriable : RemoteDataVeriable {
    T defaultValue{};

    static constexpr auto Fields() {
        return std::make_tuple(Json::F("RemoteKey", &RemoteDataVeriable::RemoteKey),
                               Json::F("defaultValue", &RemoteDataTypedVeriable::defaultValue));
    }
};

using RemoteDataIntVeriable = RemoteDataTypedVeriable<std::int32_t>;
using RemoteDataFloatVeriable = RemoteDataTypedVeriable<float>;
using RemoteDataStringVeriable = RemoteDataTypedVeriable<std::string>;
using RemoteDataBoolVeriable = RemoteDataTypedVeriable<bool>;

// The data asset that lists every remote-configuration key with its type and default.
struct GameplayConfiguration {
    std::vector<RemoteDataIntVeriable> IntVeriables;
    std::vector<RemoteDataFloatVeriable> FloatVeriables;
    std::vector<RemoteDataStringVeriable> StringVeriables;
    std::vector<RemoteDataBoolVeriable> BoolVeriables;

    // Every entry as key to default: the ints, then the floats, strings and bools, each in list
    // order. A key listed more than once keeps its first default and the repeat is logged.
    std::map<std::string, platform::RemoteValue> RemoteDefaults() const;

    static constexpr auto Fields() {
        using G = GameplayConfiguration;
        return std::make_tuple(Json::F("IntVeriables", &G::IntVeriables),
                               Json::F("FloatVeriables", &G::FloatVeriables),
                               Json::F("StringVeriables", &G::StringVeriables),
                               Json::F("BoolVeriables", &G::BoolVeriables));
    }
};

}  // namespace Glimmets
