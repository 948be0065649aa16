#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "lobby/trophy_road/ItemRarity.h"

namespace Glimmets::PvPBase::TrophyRoad {

class TrophyRoadItem;

// The decoration of one rarity.
struct RarityParticle {
    ItemRarity Rarity = ItemRarity::Common;
    engine::Prefab AnimatedObjectBundle;
};

// Decorates an item by its rarity: the first bundle of that rarity, placed under this object.
class ItemRarityController : public engine::Behaviour {
public:
    std::vector<RarityParticle> _rarityBundles;
    engine::Ref<TrophyRoadItem> _trophyRoadItem;

    void Init(ItemRarity itemRarity);
};

}  // namespace Glimmets::PvPBase::TrophyRoad
