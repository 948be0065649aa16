/*
 * Turns a scene identifier into its scene name by using the enum value as a table index, so the
 * table must keep the enum's order.
 */
#include "foundation/scenes/SceneTypes.h"

#include <array>

namespace Glimmets {

std::string SceneName(SceneTypes type) {
    static constexpr std::array<const char*, 15> names = {
        "defaultGameAction",  "TutorialScene",
        "InitializingScene",  "Player_Base",
        "StageLevelScene",    "PvPScene",
        "PvPWaitingRoom",     "PvP_Base",
        "PvPTutorial",        "DuelMapScene",
        "DeathmatchMapScene", "WantedMapScene",
        "ContagionMapScene",  "TreasureHuntMapScene",
        "TeamMapScene"};
    // A negative value becomes a huge index in the unsigned cast, so the one check below rejects
    // both ends.
    auto index = static_cast<std::size_t>(type);
    return index < names.size() ? names[index] : "";
}

}  // namespace Glimmets
