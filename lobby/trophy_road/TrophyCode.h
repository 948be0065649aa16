#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Glimmets::PvPBase::TrophyRoad {

// A trophy code read as a whole number, spaces around it allowed; none for any other text.
std::optional<int> CodeNumber(std::string_view code);

// A level-up trophy's code "<creature id>-<level>": the id (none when it is no number) and the
// text after the last "-" (the whole code without one).
struct LevelUpCode {
    std::optional<int> glimmetId;
    std::string level;
};
LevelUpCode SplitLevelUpCode(std::string_view code);

}  // namespace Glimmets::PvPBase::TrophyRoad
