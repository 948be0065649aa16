/*
 * Hands the map's breakable objects to the TreasureHunt rules, reached through the controller
 * service, as their treasure cases.
 */
#include "battle/arena/TreasureHuntMap.h"

#include "battle/arena/MapObject.h"
#include "battle/interfaces/ITreasureHuntRules.h"
#include "battle/scene/PvPControllerService.h"
#include "engine/Log.h"
#include "foundation/services/ServiceLocator.h"

namespace Glimmets::PvP {

void TreasureHuntMap::SetSpecialSettings() {
    auto* locator = ServiceLocator::Instance();
    auto* service = locator ? locator->Get<PvPControllerService>() : nullptr;
    auto* rules = service ? service->TreasureHuntRules.Get() : nullptr;
    if (!rules) {
        engine::Log::Error("TreasureHuntMap: no TreasureHunt rules for the treasure cases");
        return;
    }
    // Emptied first, so running this again does not list the cases twice.
    rules->TreasureCases.clear();
    // An object of another type casts to null and is still added, so positions match
    // BreakableMapObjectList and readers must expect null entries.
    for (const auto& object : BreakableMapObjectList)
        rules->TreasureCases.emplace_back(dynamic_cast<BreakableTreasureCase*>(object.Get()));
}

}  // namespace Glimmets::PvP
