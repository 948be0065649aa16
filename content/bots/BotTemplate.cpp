/*
 * Makes the bot character available as a prefab, from settings read once at registration.
 * RegisterBotTemplate loads the data, registers the health-bar sprites and stores a callback that
 * runs BuildBotTemplate on a root. That function adds the state machine first, because BuildAgent
 * and BuildCombat both take it by reference and hang their controllers on it. Names, debug labels
 * and the ground circle become children of the root.
 */
#include "content/bots/BotTemplate.h"

#include <memory>

#include "battle/bots/PvPAIAgentController.h"
#include "battle/bots/PvPAICombatController.h"
#include "battle/bots/PvPAIEvolutionController.h"
#include "battle/bots/PvPAIHealthController.h"
#include "battle/bots/PvPAIStateMachine.h"
#include "engine/AssetCatalogue.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/TextLabel.h"
#include "online/catalogue/DataAsset.h"

namespace Glimmets::Content {
namespace {

// The key of the settings file; the prefab itself goes under kBotTemplate.
constexpr const char* kBotTemplateData = "BotTemplate";

// Unlike the HUD's label helper, this one sets no size and leaves the touch setting alone.
engine::TextLabel& Label(engine::GameObject& parent, const char* name) {
    return engine::GameObject::Create(name, &parent).AddComponent<engine::TextLabel>();
}

// Movement is split in two: the nav agent takes the size and speed settings, and the agent
// controller gets a pointer to it with the reach distance. The bot is linked to the controller
// only.
void BuildAgent(engine::GameObject& root, PvP::PvPAIStateMachine& bot, const BotTemplateData& d) {
    auto& agent = root.AddComponent<engine::NavMeshAgent>();
    agent.SetRadius(d.AgentRadius);
    agent.SetHeight(d.AgentHeight);
    agent.SetAcceleration(d.AgentAcceleration);
    agent.SetAngularSpeed(d.AgentAngularSpeed);
    auto& controller = root.AddComponent<PvP::PvPAIAgentController>();
    controller.Agent = &agent;
    controller.ReachDistance = d.ReachDistance;
    bot.AgentController = &controller;
}

void BuildCombat(engine::GameObject& root, PvP::PvPAIStateMachine& bot, const BotTemplateData& d) {
    auto& combat = root.AddComponent<PvP::PvPAICombatController>();
    // Breakables are hit like characters, by every skill; no second, breakable-only test.
    combat.EnemyLayerMask = engine::LayerMask::GetMask({"Player", "Enemy", "Breakable"});
    combat.BreakableLayerMask = 0;
    auto& health = root.AddComponent<PvP::PvPAIHealthController>();
    // Needs the health controller to exist already, and must come before the bar is copied below.
    BuildHealthPanel(root, bot, health, d.HealthPanelHeight, d.HealthPanel);
    // Copies the pointer as it stands at this moment. Moved above BuildHealthPanel, it would pick
    // up the value from before the panel was built.
    health.HealthBarImage = health._healthBar;
    health.AllyHealthBar = d.AllyHealthBar;
    health.EnemyHealthBar = d.EnemyHealthBar;
    // Combat and the bot point at each other, so the two links must be changed together.
    combat.CharacterStateMachine = &bot;
    combat.CharacterHealthController = &health;
    bot.CombatController = &combat;
    bot.PvPCharacterEvolutionController = &root.AddComponent<PvP::PvPAIEvolutionController>();
}

}  // namespace

void BuildBotTemplate(engine::GameObject& root, const BotTemplateData& data) {
    root.SetLayer(engine::LayerMask::NameToLayer("Enemy"));
    auto& bot = root.AddComponent<PvP::PvPAIStateMachine>();
    auto& hitBox = root.AddComponent<engine::CapsuleCollider>();
    hitBox.SetHeight(data.HitboxHeight);
    // Centred at half its height so that it stands on the root's origin: 2 high gives a centre at
    // 1. The nav agent's height is a separate setting, so changing one does not change the other.
    hitBox.SetCenter({0, data.HitboxHeight / 2, 0});
    bot.HitBox = &hitBox;
    BuildAgent(root, bot, data);
    BuildCombat(root, bot, data);
    bot._nameText = &Label(root, "Name");
    auto& canvas = engine::GameObject::Create("StateCanvas", &root);
    // Switching off the canvas hides both debug labels at once, as they are its children. They are
    // still created and linked, so activating the canvas is enough to show them.
    canvas.SetActive(false);
    bot.StateCanvas = &canvas;
    bot._stateText = &Label(canvas, "State");
    bot._typeText = &Label(canvas, "Type");
    bot.BottomCircle =
        &engine::GameObject::Create("BottomCircle", &root).AddComponent<engine::SpriteRenderer>();
}

bool RegisterBotTemplate() {
    auto& catalogue = engine::Engine::Current().Module<engine::AssetCatalogue>();
    catalogue.RegisterDataFile(kBotTemplateData, "data/BotTemplate.json");
    auto data = ReadDataAsset<BotTemplateData>(kBotTemplateData);
    // On failure neither the sprites nor the prefab are registered; only the data file's key has
    // been added.
    if (!data)
        return false;
    // Must run before the settings are moved into the shared pointer below, since the strings in
    // data can no longer be relied on after that.
    for (const auto* sprite : {&data->AllyHealthBar, &data->EnemyHealthBar})
        engine::SpriteRegistry::current().Register(*sprite);
    // The callback keeps the settings alive after this function returns, and its copies share this
    // one read-only object.
    auto shared = std::make_shared<const BotTemplateData>(std::move(*data));
    catalogue.RegisterPrefab(kBotTemplate, {kBotTemplate, [shared](engine::GameObject& root) {
                                                BuildBotTemplate(root, *shared);
                                            }});
    return true;
}

}  // namespace Glimmets::Content
