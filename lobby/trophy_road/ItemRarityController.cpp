/*
 * Picks an item's decoration by a linear search of the authored bundles; a rarity without a bundle
 * adds nothing.
 */
#include "lobby/trophy_road/ItemRarityController.h"

#include "engine/GameObject.h"
#include "lobby/trophy_road/TrophyRoadItem.h"

namespace Glimmets::PvPBase::TrophyRoad {

void ItemRarityController::Init(ItemRarity itemRarity) {
    for (const RarityParticle& bundle : _rarityBundles)
        if (bundle.Rarity == itemRarity) {
            engine::Instantiate(bundle.AnimatedObjectBundle, &transform());
            // Stops at the first match, so a second bundle of the same rarity is not placed as
            // well.
            return;
        }
}

}  // namespace Glimmets::PvPBase::TrophyRoad
