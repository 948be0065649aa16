/*
 * Makes the local player's character available as a prefab. RegisterPlayerTemplate reads the
 * settings file once and registers a callback, and each run of that callback has
 * BuildPlayerTemplate fill an empty root with components. The state machine is the hub: the other
 * controllers are added to the same root and linked to it, or to each other, by plain pointers.
 * Registration needs a current engine with an asset catalogue.
 */
#include "content/battle/PlayerTemplate.h"

#include <memory>

#include "battle/characters/buffs/PvpCharacterBuffController.h"
#include "battle/characters/combat/PvPPlayerCombatController.h"
#include "battle/characters/evolution/PvPPlayerEvolutionController.h"
#include "battle/characters/health/PvPPlayerHealthController.h"
#include "battle/characters/player/PvPPlayerSkillController.h"
#include "battle/characters/player/PvPPlayerStateMachine.h"
#include "battle/characters/rage/PvpCharacterRageController.h"
#include "engine/AssetCatalogue.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioListener.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextLabel.h"
#include "online/catalogue/DataAsset.h"

namespace Glimmets::Content {
namespace {

// The key of the settings file, kept apart from kPlayerTemplate, which names the prefab.
constexpr const char* kPlayerTemplateData = "PlayerTemplate";

}  // namespace

// The pointers set here refer to components on root or on its children, so they hold only as long
// as those objects do.
void BuildPlayerTemplate(engine::GameObject& root, const PlayerTemplateData& data) {
    using engine::GameObject;
    root.SetLayer(engine::LayerMask::NameToLayer("Player"));
    auto& player = root.AddComponent<PvP::PvPPlayerStateMachine>();
    auto& body = root.AddComponent<engine::CharacterController>();
    body.SetHeight(data.BodyHeight);
    // Half the height puts the foot of the body at the root's origin: a height of 2 gives a centre
    // at 1, reaching from 0 to 2.
    body.SetCenter({0, data.BodyHeight / 2, 0});
    player.CharacterController = &body;
    player._navMeshObstacle = &root.AddComponent<engine::NavMeshObstacle>();
    player.SkillController = &root.AddComponent<PvP::PvPPlayerSkillController>();

    auto& combat = root.AddComponent<PvP::PvPPlayerCombatController>();
    // Breakables are hit like characters, by every skill; no second, breakable-only test.
    combat.EnemyLayerMask = engine::LayerMask::GetMask({"Player", "Enemy", "Breakable"});
    combat.BreakableLayerMask = 0;
    auto& listener =
        GameObject::Create("AudioListener", &root).AddComponent<engine::AudioListener>();
    // Built switched off, so creating a character does not by itself add an active listener;
    // combat keeps the pointer to it.
    listener.SetEnabled(false);
    combat._playerAudioListener = &listener;
    combat._indicatorCircle =
        &GameObject::Create("IndicatorCircle", &root).AddComponent<engine::SpriteRenderer>();
    auto& health = root.AddComponent<PvP::PvPPlayerHealthController>();
    // Player and health are handed over by reference, so both components must be added before the
    // panel is built.
    BuildHealthPanel(root, player, health, data.HealthPanelHeight, data.HealthPanel);
    combat.CharacterStateMachine = &player;
    combat.CharacterHealthController = &health;
    player.CombatController = &combat;
    player.PvPCharacterEvolutionController =
        &root.AddComponent<PvP::PvPPlayerEvolutionController>();
    player._nameText = &GameObject::Create("Name", &root).AddComponent<engine::TextLabel>();
}

bool RegisterPlayerTemplate() {
    auto& catalogue = engine::Engine::Current().Module<engine::AssetCatalogue>();
    // The key must be bound to its file before ReadDataAsset asks for it on the next line.
    catalogue.RegisterDataFile(kPlayerTemplateData, "data/PlayerTemplate.json");
    auto data = ReadDataAsset<PlayerTemplateData>(kPlayerTemplateData);
    // Leaves before the prefab is registered, so there is never a player template running on
    // default settings.
    if (!data)
        return false;
    // The callback outlives this function, so it holds the settings through a shared pointer.
    // Copies of the callback share the one object, and const keeps one build from changing the
    // next.
    auto shared = std::make_shared<const PlayerTemplateData>(std::move(*data));
    catalogue.RegisterPrefab(kPlayerTemplate, {kPlayerTemplate, [shared](engine::GameObject& root) {
                                                   BuildPlayerTemplate(root, *shared);
                                               }});
    return true;
}

}  // namespace Glimmets::Content
