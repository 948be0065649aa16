#pragma once

#include <functional>
#include <string>

namespace Glimmets {

// Scene identifiers; each value's name is the name of the scene it loads.
enum class SceneTypes {
    defaultGameAction = 0,
    TutorialScene = 1,
    InitializingScene = 2,
    Player_Base = 3,
    StageLevelScene = 4,
    PvPScene = 5,
    PvPWaitingRoom = 6,
    PvP_Base = 7,
    PvPTutorial = 8,
    DuelMapScene = 9,
    DeathmatchMapScene = 10,
    WantedMapScene = 11,
    ContagionMapScene = 12,
    TreasureHuntMapScene = 13,
    TeamMapScene = 14,
};

// The scene name of a scene type ("PvP_Base" for PvP_Base); empty for values outside the table.
std::string SceneName(SceneTypes type);

// What a scene request unloads first.
enum class LoadSceneAction {
    KillCurrent = 0,
    KeepCurrent = 1,
    KillAll = 2,
};

// A scene request, copied with the event.
struct SceneLoadEventData {
    SceneTypes type = SceneTypes::defaultGameAction;
    LoadSceneAction action = LoadSceneAction::KillCurrent;
    std::function<void()> callback;
    bool skipLoadingScene = false;
};

}  // namespace Glimmets
