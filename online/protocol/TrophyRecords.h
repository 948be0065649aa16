/*
 * Describes trophy items and a user's claims on them as plain records. The static Fields() of each
 * record pairs a JSON key with a pointer to the member that holds it. A claim carries the item's
 * id and can also nest the whole item.
 */
#pragma once

#include <string>

#include "online/protocol/Json.h"

// The backend's trophy-road records.
namespace Glimmets {

// What a trophy grants; the values are exchanged with the backend.
enum class ItemType {
    // The numbers start at 1, so 0 matches no enumerator.
    GlimmetUnlock = 1,
    GlimmetLevelUp = 2,
    GlimmetEvolution = 3,
    SampleCurrency = 4,
    GameModeAchieve = 5,
    UserLevelAchieve = 6,
    GlimmetEvolutionAchieve = 7,
    DailyQuestAchieve = 8,
    WeeklyQuestAchieve = 9,
    SeasonalQuestAchieve = 10,
    FameCurrencyAchieve = 11,
    DnaCurrencyAchieve = 12,
    CoinCurrencyAchieve = 13,
    GemCurrencyAchieve = 14,
};

// One item of the trophy road.
struct TrophyItemData {
    int id = 0;
    std::string code;
    std::string name;
    std::string description;
    // The empty braces give 0, which is no listed kind, so an unset type cannot pass for a real
    // one.
    ItemType type{};
    int requiredFame = 0;

    static constexpr auto Fields() {
        using T = TrophyItemData;
        return std::make_tuple(Json::F("id", &T::id), Json::F("code", &T::code),
                               Json::F("name", &T::name), Json::F("description", &T::description),
                               Json::F("type", &T::type),
                               Json::F("requiredFame", &T::requiredFame));
    }
};

// An item the user has claimed.
struct UserTrophyItemData {
    int userId = 0;
    int trophyItemId = 0;
    // When this is empty, trophyItemId still tells which item was claimed.
    std::optional<TrophyItemData> trophyItem;
    std::string achievedAt;

    static constexpr auto Fields() {
        using U = UserTrophyItemData;
        return std::make_tuple(
            Json::F("userId", &U::userId), Json::F("trophyItemId", &U::trophyItemId),
            Json::F("trophyItem", &U::trophyItem), Json::F("achievedAt", &U::achievedAt));
    }
};

}  // namespace Glimmets
