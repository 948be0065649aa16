/*
 * Turns enumeration values into fixed display strings: each overload owns a table of names and
 * hands it to one shared lookup.
 */
#include "lobby/details/DisplayNames.h"

#include <array>

namespace Glimmets {
namespace {

template <std::size_t N, class E>
std::string NameOf(const std::array<const char*, N>& names, E value) {
    // A negative value would wrap to a huge index, so the single comparison covers both ends; with
    // four names, 3 gives the last one and 4 gives the text "4".
    auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : std::to_string(static_cast<int>(value));
}

}  // namespace

std::string DisplayName(GlimmetType type) {
    // Entries are read by the enumerator's numeric value, so this order has to follow the
    // enumeration's.
    static constexpr std::array<const char*, 4> names = {"Controller", "Attacker", "Tank",
                                                         "Speedster"};
    return NameOf(names, type);
}

std::string DisplayName(SkillRangeType type) {
    static constexpr std::array<const char*, 5> names = {"None", "Short", "Normal", "Long",
                                                         "VeryLong"};
    return NameOf(names, type);
}

std::string DisplayName(SkillCooldownType type) {
    static constexpr std::array<const char*, 5> names = {"VerySlow", "Slow", "Normal", "Fast",
                                                         "VeryFast"};
    return NameOf(names, type);
}

}  // namespace Glimmets
