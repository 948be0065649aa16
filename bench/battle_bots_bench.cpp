// Frame cost of nine host bots on the Deathmatch map: every bot deciding (scan, skill reach,
// chase and escape points) and walking the nav mesh around the others; their skill uses end
// after half a second and hit nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/arena/ArenaBuilder.h"
#include "battle/arena/BreakableObject.h"
#include "battle/arena/PlainMaps.h"
#include "battle/bots/PvPAIStateMachine.h"
#include "battle/bots/decisions/CreatureDecisionMakers.h"
#include "battle/characters/BattleTimers.h"
#include "battle/characters/PvPGlimmetController.h"
#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "battle/characters/evolution/GlimmetEvolveController.h"
#include "battle/characters/health/PvPCharacterHealthController.h"
#include "battle/events/BattleEvents.h"
#include "battle/interfaces/Skill.h"
#include "battle/scene/PvPCombatController.h"
#include "battle/scene/PvPControllerService.h"
#include "battle/sync/PvpSocketController.h"
#include "content/bots/BotTemplate.h"
#include "content/paths/ContentFolder.h"
#include "content/physics/LayerRegistry.h"
#include "engine/AssetCatalogue.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/physics/LayerMask.h"
#include "engine/testing/TestWorld.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/services/ServiceLocator.h"
#include "online/data/PvpPersistentSceneData.h"
#include "online/protocol/SocketCommands.h"

namespace {

using namespace Glimmets;
using namespace Glimmets::PvP;

// A use enters the owner's skill state at once and ends half a second later; the skill cools
// down for its Cooldown.
class TimedSkill : public Skill {
public:
    // Keeps the owner and drops the skill data and the team, so nothing from them can change how a
    // use runs.
    void Init(PvPCharacterStateMachine& owner, const PvPGlimmetSkillData&, SkillTeam) override {
        CharacterStateMachine = &owner;
    }
    void SetSkillInfo() override {}
    void BindToTargetingJoystick(TargetingJoystick&, bool) override {}
    void UnBindToTargetingJoystick() override {}
    void ResetSkill() override {}
    void AvailableSkillVisual() override {}
    void NonAvailableSkillVisual() override {}
    void SendProjectile(const engine::Vector3&) override {}
    // The plain use and the aimed use both end in Started, which takes no point, so aiming changes
    // nothing about what a use does.
    void Use() override { Started(); }
    void Use(const engine::Vector3&) override { Started(); }

private:
    // Runs one use: the cooldown flag goes up before the owner is told, so code reached from
    // OnSkillUse already finds the skill cooling down. Two timers then run side by side, one to
    // end the use and one to clear the flag.
    void Started() {
        auto* owner = CharacterStateMachine.Get();
        // Without an owner the use is dropped before the flag is set, so it starts neither a
        // cooldown nor a timer.
        if (!owner)
            return;
        IsOnCooldown = true;
        owner->OnSkillUse(SkillType);
        // The owner is tested again when the timer fires because half a second has passed since
        // the check above. OnAnimationComplete fires with or without an owner.
        BattleTimers::After(*this, 0.5f, [this] {
            if (CharacterStateMachine)
                CharacterStateMachine->OnSkillUseComplete();
            OnAnimationComplete.Fire();
        });
        // The cooldown counts from the start of the use, not its end: a Cooldown of 1 leaves half
        // a second between the end of one use and the moment the flag clears.
        BattleTimers::After(*this, Cooldown, [this] { IsOnCooldown = false; });
    }
};

// Describes a creature with a single form. The root holds the controllers and the decision maker,
// the child holds the skills and the animation, and the lambda builds a fresh set for whichever
// root it is given.
engine::Prefab Creature() {
    return {"BenchCreature", [](engine::GameObject& root) {
                auto& glimmet = root.AddComponent<PvPGlimmetController>();
                auto& evolve = root.AddComponent<GlimmetEvolveController>();
                glimmet.GlimmetEvolveController = &evolve;
                glimmet.PersistentData.HitboxRadius = 0.6f;
                // One default entry for each of the three skills added below.
                glimmet.PersistentData.SkillData.resize(3);
                auto& form = engine::GameObject::Create("form", &root);
                auto& data = form.AddComponent<GlimmetInGameData>();
                // The index serves as both the slot in Skills and the SkillType value, so the two
                // stay in step; reordering the enum would change which type sits in a slot.
                for (int s = 0; s < 3; ++s) {
                    auto& skill = form.AddComponent<TimedSkill>();
                    skill.SkillType = static_cast<SkillType>(s);
                    // The mask is looked up by layer name, so the layers have to be registered
                    // before a creature is built; the benchmark does that right after making its
                    // world.
                    skill.SkillBreakerLayerMask = engine::LayerMask::GetMask({"Wall"});
                    data.Skills[s] = &skill;
                }
                auto& player = form.AddComponent<engine::AnimationPlayer>();
                // These names must match the strings given to _idle, _walk and _run below, since
                // the controller refers to its clips by name.
                for (const char* clip : {"idle", "walk", "run"})
                    player.AddClip({clip, 1, true, {}});
                auto& animation = form.AddComponent<PvPGlimmetAnimationController>();
                animation.AnimationPlayer = &player;
                animation._idle = "idle";
                animation._walk = "walk";
                animation._run = "run";
                data.PvPGlimmetAnimationController = &animation;
                evolve.GlimmetInGameDatas.emplace_back(&data);
                auto& brain = root.AddComponent<CrocoDecisionMaker>();
                brain.AiDatas = {{}, {}, {}};
                glimmet.DecisionMaker = &brain;
            }};
}

// Builds the record from the inside out, because each assignment copies: the level has to be
// complete before it goes into the glimmy, and the glimmy before it goes into the team entry. The
// nine bots differ in id alone.
Rival Participant(int id) {
    Rival rival;
    rival.id = id;
    LevelData level;
    level.hp = 1000;
    level.speed = 900;
    level.skill1Dst = 2.5f;
    level.skill2Dst = 6;
    level.skill3Dst = 8;
    level.skill1Cd = 1;
    level.skill2Cd = 3;
    level.skill3Cd = 5;
    level.skill2PrjctlSpd = 1800;
    Glimmy glimmy;
    glimmy.levelData = level;
    InTeamGlimmetData owned;
    owned.Glimmy = glimmy;
    rival.glimmy = owned;
    return rival;
}

// Builds the services, the map and the bots once, lets the battle warm up, then times single
// frames. The iterations share one running battle, so each continues from where the last one
// stopped.
void BM_NineHostBotsOneFrame(benchmark::State& state) {
    engine::testing::TestWorld world;
    Content::RegisterLayers();
    auto& catalogue = engine::Engine::Current().Module<engine::AssetCatalogue>();
    catalogue.SetContentFolder(Content::ContentFolder::Source());
    Content::RegisterBotTemplate();
    GameMode deathmatch;
    deathmatch.GameModeType = GameModeType::Deathmatch;
    // The mode is static state outside the world, which is why the end of the function resets it.
    PvpPersistentSceneData::SelectedMode = deathmatch;

    world.Create("locator").AddComponent<ServiceLocator>();
    PvPCombatController* roster = nullptr;
    BattleStartEvent* battleStart = nullptr;
    {
        // The service receives its roster and socket controller inside this scope, so both fields
        // are filled before the scope closes and before Resolve runs.
        engine::BuildScope build;
        auto& events = world.Create("events");
        events.AddComponent<GlimmetDeadEvent>();
        events.AddComponent<DamageDoneEvent>();
        events.AddComponent<FreezeBattleEvent>();
        battleStart = &events.AddComponent<BattleStartEvent>();
        events.AddComponent<BattleFinishedEvent>();
        auto& scene = world.Create("scene");
        roster = &scene.AddComponent<PvPCombatController>();
        roster->SkillParent = &world.Create("skills").transform();
        auto& service = world.Create("service").AddComponent<PvPControllerService>();
        service.CombatController = roster;
        service.SocketController = &scene.AddComponent<PvpSocketController>();
    }
    // Comes after the events and the service exist and before the map and the bots are made, so
    // those are created with the services already resolved.
    ServiceLocator::Instance()->Resolve();
    auto layout = ArenaLayout::Load(Content::ContentFolder::Source() / "maps" / "deathmatch.json");
    auto* map = layout ? BuildArenaMap<DeathmatchMap>(world.scene(), *layout.layout,
                                                      GameModeType::Deathmatch)
                       : nullptr;
    // A layout that did not load and a map that did not build both arrive here as null, and the
    // run is reported as an error instead of being timed.
    if (!map) {
        state.SkipWithError("the Deathmatch map did not build");
        return;
    }
    // Nothing hits in this frame, so the objects are broken at once: the bots fight each other.
    for (const auto& object : map->BreakableMapObjectList)
        dynamic_cast<BreakableObject&>(*object).TakeDamage(100000, nullptr);
    // This frame passes before there are bots, so what the broken objects do in it stays out of
    // the measure.
    world.Frame();

    std::vector<Rival> rivals;
    // InitializeWithGlimmet receives a reference to the last element. Reserving all nine places
    // keeps the vector from moving its elements as it grows, so those references stay valid.
    rivals.reserve(9);
    for (int id = 1; id <= 9; ++id) {
        auto& bot =
            *catalogue.InstantiateByKey(Content::kBotTemplate)->GetComponent<PvPAIStateMachine>();
        bot.Id = id;
        bot.PlayerType = PvPCharacterStateMachine::PlayerTypes::localAI;
        const auto& spawns = map->SpawnablePoints[0].PosList;
        // Spawn points are handed out in turn and wrap round. With eight points, ids 1 to 8 take
        // indexes 0 to 7 and id 9 returns to index 0, where the 1.5 shift along x keeps it from
        // standing exactly on bot 1.
        bot.transform().SetPosition(spawns[(id - 1) % spawns.size()].Point->position() +
                                    engine::Vector3(id > 8 ? 1.5f : 0, 0, 0));
        rivals.push_back(Participant(id));
        bot.InitializeWithGlimmet(Creature(), rivals.back());
        bot.HealthController()->Init(bot, false, false);
        // The roster key is the same number as the bot's Id, and the bot is listed before the
        // battle starts.
        roster->AllPlayers.Add(id, &bot);
    }
    // Fired once the nine bots are set up and listed, so the start finds the full roster.
    battleStart->Fire(true);
    // Warm-up outside the timing: the bots get 180 frames to leave their starting state, so the
    // loop measures a battle under way.
    world.Frames(180);
    for (auto _ : state)
        world.Frame();
    state.counters["bots"] = 9;
    // The static mode outlives this world; clearing it keeps it from reaching another benchmark in
    // the same process.
    PvpPersistentSceneData::SelectedMode.reset();
}
BENCHMARK(BM_NineHostBotsOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
