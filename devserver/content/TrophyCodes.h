#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "devserver/content/Content.h"

namespace devserver {

// A creature level-up item's code: the creature id and the level joined by "-".
struct LevelUpCode {
    int glimmetId = 0;
    int level = 0;
};

std::optional<LevelUpCode> ParseLevelUpCode(std::string_view code);

// Why an item's code or amount does not fit its type; empty when it fits.
std::string CheckTrophyCode(const TrophyEntry& trophy, const std::function<bool(int)>& isCreature,
                            const std::function<bool(int)>& isMode);

}  // namespace devserver
