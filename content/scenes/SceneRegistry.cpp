#include "content/scenes/SceneRegistry.h"

#include "content/battle/MapScenes.h"
#include "content/lobby/BaseSceneBuilder.h"
#include "content/scenes/InitializingSceneBuilder.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "foundation/scenes/SceneTypes.h"

namespace Glimmets::Content {

using engine::SceneBuilder;

void RegisterScenes(engine::Engine& engine) {
    auto& scenes = engine.scenes();
    scenes.Register("InitializingScene", 0, BuildInitializingScene);
    int buildIndex = 1;
    for (int type = 0; type <= static_cast<int>(SceneTypes::TeamMapScene); ++type) {
        auto sceneType = static_cast<SceneTypes>(type);
        if (sceneType == SceneTypes::InitializingScene)
            continue;
        // The lobby and the map scenes have their builders; the other scenes are not built yet
        // and load empty.
        SceneBuilder builder =
            sceneType == SceneTypes::PvP_Base ? BuildBaseScene : MapSceneBuilder(sceneType);
        scenes.Register(SceneName(sceneType), buildIndex++, builder);
    }
}

}  // namespace Glimmets::Content
