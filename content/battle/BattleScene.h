#pragma once

#include "content/battle/BattleSceneData.h"
#include "engine/AssetCatalogue.h"
#include "engine/Engine.h"
#include "online/catalogue/DataAsset.h"

namespace engine {
class Scene;
}

namespace Glimmets::PvP {
class CameraShaker;
}

namespace Glimmets::Content {

// The running engine's asset catalogue.
inline engine::AssetCatalogue& Catalogue() {
    return engine::Engine::Current().Module<engine::AssetCatalogue>();
}

// A scene's editor values: the data file registered under key and read, defaults when it is
// missing or bad (logged by the reader).
template <class T>
T ReadSceneData(const char* key, const char* file) {
    Catalogue().RegisterDataFile(key, file);
    return ReadDataAsset<T>(key).value_or(T{});
}

// The battle scene ("PvPScene", loaded over the mode's map scene): the battle's events, its
// hub service and every controller it names (set-up, roster with the character templates and
// bot names, sync with its overlay, match flow with each mode's rules and HUD, revive, round
// timer, analytics, the death zone's damage and the pick-ups), the battle
// camera with the duel and showdown virtual cameras and their shakes, and the battle HUD, with
// the editor values of data/BattleScene.json.
void BuildBattleScene(engine::Scene& scene);

// The waiting room ("PvPWaitingRoom"): the counter, the ready button, the waiting room manager
// (automatic ready when the content or a development run asks for it) and the audio-listener
// swap, with the editor values of data/WaitingRoom.json.
void BuildWaitingRoomScene(engine::Scene& scene);
// A virtual camera of the battle scene's kind, disabled: its pitch and follow offset, its noise
// and the battle's three shake levels on its camera shaker.
PvP::CameraShaker& AddVirtualCamera(engine::Scene& scene, const char* name,
                                    const BattleCameraData& camera, const BattleSceneData& data);

}  // namespace Glimmets::Content
