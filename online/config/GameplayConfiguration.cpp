/*
 * Merges the four typed default lists into one map, widening the numbers on the way.
 */
#include "online/config/GameplayConfiguration.h"

#include "engine/Log.h"

namespace Glimmets {
namespace {

// Widened is the stored type: a float default of 0.1 becomes the double nearest to that float,
// about 0.100000001.
template <class T, class Widened>
void AddDefaults(const std::vector<RemoteDataTypedVeriable<T>>& entries,
                 std::map<std::string, platform::RemoteValue>& defaults) {
    for (const auto& entry : entries) {
        if (!defaults.emplace(entry.RemoteKey, Widened(entry.defaultValue)).second)
            engine::Log::Error("GameplayConfiguration lists the key \"" + entry.RemoteKey +
                               "\" more than once; its first default is kept");
    }
}

}  // namespace

std::map<std::string, platform::RemoteValue> GameplayConfiguration::RemoteDefaults() const {
    std::map<std::string, platform::RemoteValue> defaults;
    // The call order settles clashes between types: a key listed as int and bool keeps the int.
    AddDefaults<std::int32_t, std::int64_t>(IntVeriables, defaults);
    AddDefaults<float, double>(FloatVeriables, defaults);
    AddDefaults<std::string, std::string>(StringVeriables, defaults);
    AddDefaults<bool, bool>(BoolVeriables, defaults);
    return defaults;
}

}  // namespace Glimmets
