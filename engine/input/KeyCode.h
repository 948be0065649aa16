#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Keyboard keys. The device back key arrives as Escape.
enum class KeyCode {
    None,
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    // clang-format off
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    // clang-format on
    UpArrow,
    DownArrow,
    RightArrow,
    LeftArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    Count,  // the number of key codes, not a key
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

// The key of a name as the enum spells it ("Escape", "W", "Alpha1", "LeftShift"); "Back" (the
// device back key) is Escape. None for an unknown name.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace engine
