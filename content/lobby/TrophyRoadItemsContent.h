#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "lobby/trophy_road/ItemPersistentData.h"
#include "online/protocol/Json.h"

namespace Glimmets::Content {

// The decoration of one rarity: a looping sparkle named AnimatedObjectBundle.
struct RarityBundleContent {
    PvPBase::TrophyRoad::ItemRarity Rarity = PvPBase::TrophyRoad::ItemRarity::Common;
    std::string AnimatedObjectBundle;
    float particleSeconds = 1.5f;

    static constexpr auto Fields() {
        using R = RarityBundleContent;
        return std::make_tuple(Json::F("Rarity", &R::Rarity),
                               Json::F("AnimatedObjectBundle", &R::AnimatedObjectBundle),
                               Json::F("particleSeconds", &R::particleSeconds));
    }
};

// The editor values of the trophy road's items, read from data/TrophyRoadItems.json: their
// placement, claim marker and fame pins, the rarity decorations, and the authored data of each
// trophy item by the trophy's id.
struct TrophyRoadItemsContent {
    float distBetweenItems = 2.7f;
    std::vector<float> placementPos{0.0f, 0.0f, 0.0f};
    std::vector<float> claimMarkerOffset{0.0f, 1.2f, 0.0f};
    float widthPerObject = 500.0f;
    std::vector<float> pinSize{40.0f, 40.0f};
    // x, y, width, height of a pin's fame label.
    std::vector<float> pinLabel{0.0f, -40.0f, 120.0f, 40.0f};
    std::vector<RarityBundleContent> rarityBundles;
    std::vector<PvPBase::TrophyRoad::ItemPersistentData> ItemPersistentData;

    static constexpr auto Fields() {
        using T = TrophyRoadItemsContent;
        return std::make_tuple(Json::F("distBetweenItems", &T::distBetweenItems),
                               Json::F("placementPos", &T::placementPos),
                               Json::F("claimMarkerOffset", &T::claimMarkerOffset),
                               Json::F("widthPerObject", &T::widthPerObject),
                               Json::F("pinSize", &T::pinSize), Json::F("pinLabel", &T::pinLabel),
                               Json::F("rarityBundles", &T::rarityBundles),
                               Json::F("ItemPersistentData", &T::ItemPersistentData));
    }
};

// Defaults (and an error line) when the file is missing or unreadable.
TrophyRoadItemsContent ReadTrophyRoadItemsContent();

}  // namespace Glimmets::Content
