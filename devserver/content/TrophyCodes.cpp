/*
 * Judges whether a trophy road item's code and amount suit its type, and splits the two-part code
 * of a creature level-up. CheckTrophyCode calls ParseLevelUpCode for that one type and asks the
 * caller's predicates whether an id or a mode exists.
 */
#include "devserver/content/TrophyCodes.h"

#include "devserver/Decimal.h"

namespace devserver {

using Glimmets::ItemType;

// Splits at the first dash: "12-3" gives glimmetId 12 and level 3, while "12" gives nullopt. The
// range of the level is left to the caller.
std::optional<LevelUpCode> ParseLevelUpCode(std::string_view code) {
    auto dash = code.find('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    auto id = ParseInt(code.substr(0, dash));
    auto level = ParseInt(code.substr(dash + 1));
    if (!id || !level)
        return std::nullopt;
    return LevelUpCode{*id, *level};
}

std::string CheckTrophyCode(const TrophyEntry& trophy, const std::function<bool(int)>& isCreature,
                            const std::function<bool(int)>& isMode) {
    switch (trophy.type) {
        case ItemType::GlimmetUnlock: {
            auto id = ParseInt(trophy.code);
            return id && isCreature(*id) ? "" : "code must be a creature id";
        }
        case ItemType::GlimmetLevelUp: {
            auto code = ParseLevelUpCode(trophy.code);
            return code && isCreature(code->glimmetId) && code->level >= 1
                       ? ""
                       : "code must be a creature id and a level joined by -";
        }
        case ItemType::GameModeAchieve: {
            auto mode = ParseInt(trophy.code);
            return mode && isMode(*mode) ? "" : "code must be a game mode";
        }
        case ItemType::FameCurrencyAchieve:
        case ItemType::DnaCurrencyAchieve:
        case ItemType::CoinCurrencyAchieve:
        case ItemType::GemCurrencyAchieve:
            return trophy.amount > 0 ? "" : "a currency item needs a positive amount";
        // Other types carry no rule here, so they pass with any code and amount.
        default:
            return "";
    }
}

}  // namespace devserver
