#pragma once

#include <string>
#include <tuple>

#include "lobby/trophy_road/ItemRarity.h"
#include "online/protocol/Json.h"
#include "online/protocol/TrophyRecords.h"

namespace Glimmets::PvPBase::TrophyRoad {

// The authored data of one trophy item, by the trophy's id: its type, its rarity, the code of
// its display model and, for a creature trophy, the asset code of the creature's persistent
// data (empty for none).
struct ItemPersistentData {
    int Id = 0;
    Glimmets::ItemType ItemType = Glimmets::ItemType::SampleCurrency;
    TrophyRoad::ItemRarity ItemRarity = TrophyRoad::ItemRarity::Common;
    std::string Model;
    std::string GlimmetAssetCode;

    static constexpr auto Fields() {
        using I = ItemPersistentData;
        return std::make_tuple(Json::F("Id", &I::Id), Json::F("ItemType", &I::ItemType),
                               Json::F("ItemRarity", &I::ItemRarity), Json::F("Model", &I::Model),
                               Json::F("GlimmetAssetCode", &I::GlimmetAssetCode));
    }
};

}  // namespace Glimmets::PvPBase::TrophyRoad
