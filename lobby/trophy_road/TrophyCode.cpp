/*
 * Parses trophy codes without throwing: CodeNumber yields an empty optional for text that is not a
 * whole int, and SplitLevelUpCode builds on it for the id part.
 */
#include "lobby/trophy_road/TrophyCode.h"

#include <charconv>

namespace Glimmets::PvPBase::TrophyRoad {
namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::optional<int> CodeNumber(std::string_view code) {
    code = Trim(code);
    // std::from_chars accepts no leading plus sign or blanks, so both are removed first.
    if (!code.empty() && code.front() == '+')
        code.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value);
    // The end check rejects trailing text such as "12a"; a value too large for int fails through
    // the error code.
    if (code.empty() || error != std::errc() || end != code.data() + code.size())
        return std::nullopt;
    return value;
}

// Splits at the first and the last dash, so anything between them is dropped: "12-3-5" gives id 12
// and level "5".
LevelUpCode SplitLevelUpCode(std::string_view code) {
    const auto first = code.find('-');
    const auto last = code.rfind('-');
    if (first == std::string_view::npos)
        return {CodeNumber(code), std::string(Trim(code))};
    return {CodeNumber(code.substr(0, first)), std::string(Trim(code.substr(last + 1)))};
}

}  // namespace Glimmets::PvPBase::TrophyRoad
