#include "content/physics/LayerRegistry.h"

#include <string_view>
#include <utility>

#include "engine/physics/LayerMask.h"

namespace Glimmets::Content {
namespace {

// The game's layers; layer 0 is the engine's "Default", the rest stay unnamed.
constexpr std::pair<int, std::string_view> kLayers[] = {
    {1, "Ground"},       // the arena floor
    {2, "Wall"},         // static walls and boxes that stop characters and skills
    {3, "Breakable"},    // barrels, crates, metal boxes, treasure cases
    {4, "Player"},       // the local player's character
    {5, "Enemy"},        // bot and rival characters
    {6, "SafeZone"},     // the death zone's safe area (a trigger)
    {7, "Collectable"},  // pick-ups
    {8, "Effect"},       // attack effects and their trigger zones
    {9, "Model"},        // lobby models that can be grabbed and turned
};

}  // namespace

bool RegisterLayers() {
    bool ok = true;
    for (const auto& [layer, name] : kLayers)
        ok = engine::LayerMask::NameLayer(layer, name) && ok;
    return ok;
}

}  // namespace Glimmets::Content
