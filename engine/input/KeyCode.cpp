/*
 * Turns the spelling of a key into its KeyCode. Single capital letters and the digit after "Alpha"
 * are computed as offsets into the enum, and the remaining spellings are looked up in a table.
 * Matching is exact and case-sensitive, so "w" gives nullopt.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// The size must match the list: a larger one would leave blank entries that match an empty name.
constexpr std::array<std::pair<std::string_view, KeyCode>, 17> kNamedKeys{{
    {"Backspace", KeyCode::Backspace},
    {"Tab", KeyCode::Tab},
    {"Return", KeyCode::Return},
    {"Escape", KeyCode::Escape},
    {"Back", KeyCode::Escape},
    {"Space", KeyCode::Space},
    {"UpArrow", KeyCode::UpArrow},
    {"DownArrow", KeyCode::DownArrow},
    {"RightArrow", KeyCode::RightArrow},
    {"LeftArrow", KeyCode::LeftArrow},
    {"LeftShift", KeyCode::LeftShift},
    {"RightShift", KeyCode::RightShift},
    {"LeftControl", KeyCode::LeftControl},
    {"RightControl", KeyCode::RightControl},
    {"LeftAlt", KeyCode::LeftAlt},
    {"RightAlt", KeyCode::RightAlt},
    {"None", KeyCode::None},
}};

// Relies on A to Z and Alpha0 to Alpha9 being consecutive in the enum: 'W' is 22 past 'A', so it
// gives A + 22.
KeyCode Offset(KeyCode first, char offset) {
    return static_cast<KeyCode>(static_cast<int>(first) + offset);
}

}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return Offset(KeyCode::A, static_cast<char>(name[0] - 'A'));
    constexpr std::string_view kAlpha = "Alpha";
    if (name.size() == kAlpha.size() + 1 && name.starts_with(kAlpha) && name.back() >= '0' &&
        name.back() <= '9')
        return Offset(KeyCode::Alpha0, static_cast<char>(name.back() - '0'));
    for (const auto& [keyName, key] : kNamedKeys)
        if (keyName == name)
            return key;
    return std::nullopt;
}

}  // namespace engine
