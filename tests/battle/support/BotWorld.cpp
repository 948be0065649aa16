/*
 * Extends the battle scene with a parsed map, a selected mode and bots whose skills the test
 * drives. The constructor registers the layers and the bot template that later steps rely on, then
 * builds the map and runs one frame. MakeBot instantiates the template and gives it a two-form
 * creature with a decision maker, in the same order BattleWorld registers its characters. When a
 * bot uses a skill, ScriptedSkill records it and tells the owner, and completion comes from the
 * test or from timers. The selected mode is static state, so the destructor clears it.
 */
#include "tests/battle/support/BotWorld.h"

#include <gtest/gtest.h>

#include "battle/arena/ArenaBuilder.h"
#include "battle/arena/PlainMaps.h"
#include "battle/arena/TreasureHuntMap.h"
#include "battle/bots/decisions/CreatureDecisionMakers.h"
#include "battle/characters/BattleTimers.h"
#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "content/bots/BotTemplate.h"
#include "content/physics/LayerRegistry.h"
#include "engine/AssetCatalogue.h"
#include "engine/animation/AnimationPlayer.h"
#include "online/data/PvpPersistentSceneData.h"
#include "online/user/UserDataService.h"

namespace Glimmets::PvP::testing {
namespace {

// Every mode except TreasureHunt gets a DuelMap, but the map is still told the real mode.
MapBase* BuildMap(engine::Scene& scene, const ArenaLayout& layout, GameModeType mode) {
    if (mode == GameModeType::TreasureHunt)
        return BuildArenaMap<TreasureHuntMap>(scene, layout, mode);
    return BuildArenaMap<DuelMap>(scene, layout, mode);
}

engine::Prefab BotCreature(BotWorld::MakerFactory maker) {
    return {"BotCreature", [maker](engine::GameObject& root) {
                auto& glimmet = root.AddComponent<PvPGlimmetController>();
                auto& evolve = root.AddComponent<GlimmetEvolveController>();
                glimmet.GlimmetEvolveController = &evolve;
                glimmet.PersistentData.AssetCode = "TEST";
                glimmet.PersistentData.HitboxRadius = 0.6f;
                glimmet.PersistentData.SkillData.resize(3);
                for (int f = 0; f < 2; ++f) {
                    auto& form = engine::GameObject::Create("form" + std::to_string(f + 1), &root);
                    auto& data = form.AddComponent<GlimmetInGameData>();
                    for (int s = 0; s < 3; ++s) {
                        auto& skill = form.AddComponent<ScriptedSkill>();
                        skill.SkillType = static_cast<SkillType>(s);
                        // The mask looks the layer up by name when the creature is built, which is
                        // why the BotWorld constructor registers the layers first.
                        skill.SkillBreakerLayerMask = engine::LayerMask::GetMask({"Wall"});
                        data.Skills[s] = &skill;
                    }
                    auto& player = form.AddComponent<engine::AnimationPlayer>();
                    for (const char* clip : {"idle", "walk", "run"})
                        player.AddClip({clip, 1, true, {}});
                    auto& animation = form.AddComponent<PvPGlimmetAnimationController>();
                    animation.AnimationPlayer = &player;
                    animation._idle = "idle";
                    animation._walk = "walk";
                    animation._run = "run";
                    data.PvPGlimmetAnimationController = &animation;
                    evolve.GlimmetInGameDatas.emplace_back(&data);
                }
                // Added after the forms, so a maker finds the skills already on the creature. An
                // empty maker falls back to ZovezoDuveDecisionMaker.
                AIDecisionMaker& brain =
                    maker ? maker(root) : root.AddComponent<ZovezoDuveDecisionMaker>();
                // Overwrites whatever AiDatas the maker filled in; a test that needs other values
                // must set them once the bot exists.
                brain.AiDatas = {{1, 10, 3, 1, 0.3f}, {1, 12, 2.5f, 1, 0.5f}};
                glimmet.DecisionMaker = &brain;
            }};
}

}  // namespace

// Shared by both Use overloads; no point means the skill's own target. The use is recorded even
// without an owner, but usedFrom is not, so the two lists match by index only while an owner is
// set.
void ScriptedSkill::Started(std::optional<engine::Vector3> point) {
    uses.push_back(point);
    auto* owner = CharacterStateMachine.Get();
    if (!owner)
        return;
    usedFrom.push_back(owner->transform().position());
    if (owner->CombatController)
        owner->CombatController->MovementActiveOnSkillUse = CanMoveUsingSkill;
    // Set before the owner hears of the use, so code run from OnSkillUse already sees the skill on
    // cooldown.
    if (cooldownOnUse)
        IsOnCooldown = true;
    owner->OnSkillUse(SkillType);
    // Without autoComplete, the test must call Complete and Ready itself.
    if (!autoComplete)
        return;
    // Both timers start at the use, not one after the other. With autoComplete 0.5 and Cooldown 2,
    // the use ends at 0.5 seconds and the skill is ready at 2.
    completion_ = BattleTimers::After(*this, *autoComplete, [this] { Complete(); });
    if (cooldownOnUse)
        cooldown_ = BattleTimers::After(*this, Cooldown, [this] { Ready(); });
}

void ScriptedSkill::Complete() {
    // Stops the pending timer, so a test that completes early does not get a second completion
    // later.
    completion_.Kill();
    if (auto* owner = CharacterStateMachine.Get())
        owner->OnSkillUseComplete();
    OnAnimationComplete.Fire();
}

BotWorld::BotWorld(const std::string& layout, GameModeType mode) {
    EXPECT_TRUE(Content::RegisterLayers());
    EXPECT_TRUE(Content::RegisterBotTemplate());
    GameMode selected;
    selected.GameModeType = mode;
    // Set before the map is built and the first frame runs, so both see the chosen mode.
    PvpPersistentSceneData::SelectedMode = selected;
    {
        engine::BuildScope build;
        auto& events = battle.world.Create("treasure events");
        events.AddComponent<TreasureCaseBreakEvent>();
        events.AddComponent<TreasureCarrierCharacterChangeEvent>();
        battle.world.Create("users").AddComponent<UserDataService>();
        skillParent = &battle.world.Create("skills");
        battle.roster->SkillParent = &skillParent->transform();
    }
    auto parsed = ArenaLayout::Parse(layout, "bots.json");
    // A layout that fails to parse marks the test as failed but does not stop it; map then stays
    // null.
    EXPECT_TRUE(parsed) << parsed.error;
    if (parsed)
        map = BuildMap(battle.world.scene(), *parsed.layout, mode);
    battle.world.Frame();
}

BotWorld::~BotWorld() {
    // Static state outlives this object, and the next test would otherwise start with this mode.
    PvpPersistentSceneData::SelectedMode.reset();
}

// Replaces the whole profile, so anything else set on it earlier is lost.
void BotWorld::SetFame(int fame) {
    auto* users = battle.locator->Get<UserDataService>();
    ProfileData profile;
    UserBalance balance;
    balance.CurrentFame = fame;
    profile.userBalance = balance;
    users->userData.profileData = profile;
}

PvPAIStateMachine& BotWorld::MakeBot(const RivalSpec& spec,
                                     PvPCharacterStateMachine::PlayerTypes type,
                                     MakerFactory maker) {
    auto& catalogue = engine::Engine::Current().Module<engine::AssetCatalogue>();
    // Relies on the template registered by the constructor. The bot's controllers come with it, so
    // nothing is wired here.
    auto& bot =
        *catalogue.InstantiateByKey(Content::kBotTemplate)->GetComponent<PvPAIStateMachine>();
    rivals_.push_back(BattleWorld::MakeRival(spec));
    bot.Id = spec.id;
    bot.Team = spec.team;
    // Identity and type are set before the creature is built, health is initialised next, and the
    // roster gets the bot last.
    bot.PlayerType = type;
    bot.InitializeWithGlimmet(BotCreature(std::move(maker)), rivals_.back());
    if (auto* health = bot.HealthController())
        health->Init(bot, false, false);
    battle.roster->AllPlayers.Add(spec.id, &bot);
    return bot;
}

// Works for bots from MakeBot, whose forms carry ScriptedSkill in slots 0 to 2; at() throws for an
// index out of range.
ScriptedSkill& BotWorld::SkillOf(PvPAIStateMachine& bot, int index) {
    return *dynamic_cast<ScriptedSkill*>(bot.GlimmetController->Skills.at(index).Get());
}

std::string BotWorld::State(const PvPAIStateMachine& bot) {
    return bot.CurrentState() ? bot.CurrentState()->ShortDescription : "";
}

}  // namespace Glimmets::PvP::testing
