#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/Log.h"

namespace engine {
namespace {

// Named layers; the rest are unnamed.
constexpr std::array<std::string_view, LayerMask::kLayerCount> kLayerNames = {
    "Default",      // 0: anything not listed below
    "Ground",       // 1: the arena floor
    "Wall",         // 2: static walls and boxes that stop characters and skills
    "Breakable",    // 3: barrels, crates, metal boxes, treasure cases
    "Player",       // 4: the local player's character
    "Enemy",        // 5: bot and rival characters
    "SafeZone",     // 6: the death zone's safe area (a trigger)
    "Collectable",  // 7: pick-ups
    "Effect",       // 8: attack effects and their trigger zones
    "Model",        // 9: lobby models that can be grabbed and turned
};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty())
        return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (kLayerNames[i] == name)
            return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount)
        return {};
    return std::string(kLayerNames[layer]);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Error("LayerMask.GetMask: unknown layer '" + std::string(name) + "'");
            continue;
        }
        mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace engine
