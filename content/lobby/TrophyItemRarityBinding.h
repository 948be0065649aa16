#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "lobby/trophy_road/ItemPersistentData.h"
#include "lobby/trophy_road/ItemRarityController.h"

namespace Glimmets::Content {

// Decorates a road item by the rarity its authored item data give it: on its first frame, when
// the item knows its trophy, the entry with the trophy's id and type picks the rarity. A
// trophy without an entry is left undecorated.
class TrophyItemRarityBinding : public engine::Behaviour {
public:
    engine::Ref<PvPBase::TrophyRoad::ItemRarityController> _rarityController;
    std::shared_ptr<const std::vector<PvPBase::TrophyRoad::ItemPersistentData>> _itemData;

    void Start() override;
};

}  // namespace Glimmets::Content
