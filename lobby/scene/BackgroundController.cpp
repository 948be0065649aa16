/*
 * Keeps one backdrop active by remembering the current type and switching two scene objects
 * through a map. Init must run before SetBackground, because it fills that map.
 */
#include "lobby/scene/BackgroundController.h"

namespace Glimmets {

void BackgroundController::Init() {
    ActiveBackground = BackgroundType::RoomBackground;
    CreateDictionary();
}

void BackgroundController::CreateDictionary() {
    Backgrounds[BackgroundType::RoomBackground] = _roomBackground;
    Backgrounds[BackgroundType::PatternedBackground] = _patternedBackground;
}

void BackgroundController::SetBackground(BackgroundType type) {
    if (type == ActiveBackground)
        return;
    // Indexing a type that has no entry inserts an empty reference, which the check then skips.
    if (auto& active = Backgrounds[ActiveBackground])
        active->SetActive(false);
    if (auto& next = Backgrounds[type])
        next->SetActive(true);
    ActiveBackground = type;
}

}  // namespace Glimmets
