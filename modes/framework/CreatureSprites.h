/*
 * Reads a character's display strings through one shared lookup, so the case of a character
 * without a controller is decided in a single place and each accessor only picks its field.
 */
#pragma once

#include <string>

#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/characters/PvPGlimmetController.h"

// A battle character's creature data as the mode HUDs show it; empty without a creature.
namespace Glimmets::PvP::UI::CreatureSprites {

// The pointer leads into the controller's own data and must not be kept beyond the controller's
// life. The accessors below use it at once and return strings by value.
inline const PvPGlimmetPersistentData* Data(const PvPCharacterStateMachine& character) {
    return character.GlimmetController ? &character.GlimmetController->PersistentData : nullptr;
}
// Callers need no check of their own, but may receive an empty sprite name.
inline std::string Profile(const PvPCharacterStateMachine& character) {
    auto* data = Data(character);
    return data ? data->UIData.ProfileSprite : "";
}
inline std::string DeadProfile(const PvPCharacterStateMachine& character) {
    auto* data = Data(character);
    return data ? data->UIData.DeadProfileSprite : "";
}
inline std::string TargetIndicator(const PvPCharacterStateMachine& character) {
    auto* data = Data(character);
    return data ? data->UIData.TargetModeIndicatorSprite : "";
}
inline std::string GlimmetName(const PvPCharacterStateMachine& character) {
    auto* data = Data(character);
    return data ? data->GlimmetName : "";
}

}  // namespace Glimmets::PvP::UI::CreatureSprites
