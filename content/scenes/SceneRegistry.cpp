#include "content/scenes/SceneRegistry.h"

#include "content/battle/BattleScene.h"
#include "content/battle/MapScenes.h"
#include "content/devtools/TestSceneBuilder.h"
#include "content/devtools/VisionSceneBuilder.h"
#include "content/lobby/BaseSceneBuilder.h"
#include "content/scenes/InitializingSceneBuilder.h"
#include "content/tutorial/TutorialScene.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "foundation/scenes/SceneTypes.h"

namespace Glimmets::Content {
namespace {

// The builder of a scene the game loads: the lobby, the tutorial, the waiting room, the battle
// and the map scenes; null for the scenes not built yet, which load empty.
engine::SceneBuilder SceneBuilder(SceneTypes type) {
    switch (type) {
        case SceneTypes::PvP_Base:
            return BuildBaseScene;
        case SceneTypes::PvPTutorial:
            return BuildTutorialScene;
        case SceneTypes::PvPWaitingRoom:
            return BuildWaitingRoomScene;
        case SceneTypes::PvPScene:
            return BuildBattleScene;
        default:
            return MapSceneBuilder(type);
    }
}

}  // namespace

void RegisterScenes(engine::Engine& engine) {
    auto& scenes = engine.scenes();
    scenes.Register("InitializingScene", 0, BuildInitializingScene);
    int buildIndex = 1;
    for (int type = 0; type <= static_cast<int>(SceneTypes::TeamMapScene); ++type) {
        auto sceneType = static_cast<SceneTypes>(type);
        if (sceneType == SceneTypes::InitializingScene)
            continue;
        scenes.Register(SceneName(sceneType), buildIndex++, SceneBuilder(sceneType));
    }
    scenes.Register(kTestScene, buildIndex++, BuildTestScene);
    scenes.Register(kVisionScene, buildIndex, BuildVisionScene);
}

}  // namespace Glimmets::Content
