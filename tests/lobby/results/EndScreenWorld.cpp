/*
 * Builds the world the end-screen tests run in: a lobby over a scripted backend, then a battle
 * scene loaded on top of it. The constructor puts its settings into the shared persistent data,
 * starts the lobby, and loads the scene, whose builder fills in service, roster, player and panel.
 * A test then scripts the backend's replies, calls Open, and moves time on with UntilRevealed or
 * FirstTimes. Replies have to be scripted before the frames in which the screen asks for them.
 */
#include "tests/lobby/results/EndScreenWorld.h"

#include <stdexcept>

#include "battle/characters/PvPGlimmetController.h"
#include "battle/characters/buffs/PvpCharacterBuffController.h"
#include "battle/characters/combat/PvPPlayerCombatController.h"
#include "battle/characters/health/PvPPlayerHealthController.h"
#include "battle/characters/rage/PvpCharacterRageController.h"
#include "battle/interfaces/Skill.h"
#include "battle/log/PlayerBattlePersistentData.h"
#include "battle/log/PvPAnalyticsController.h"
#include "content/battle/EndgamePanelPrefab.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "foundation/services/FindService.h"
#include "online/catalogue/GlimmetDataService.h"
#include "online/data/PvpPersistentSceneData.h"

namespace Glimmets::testing {
namespace {

constexpr const char* kScene = "EndScreenBattle";

// A skill that only carries its usage figures.
class FigureSkill : public PvP::Skill {
public:
    void Init(PvP::PvPCharacterStateMachine&, const PvPGlimmetSkillData&, PvP::SkillTeam) override {
    }
    void SetSkillInfo() override {}
    void Use() override {}
    void BindToTargetingJoystick(PvP::TargetingJoystick&, bool) override {}
    void UnBindToTargetingJoystick() override {}
    void ResetSkill() override {}
    void AvailableSkillVisual() override {}
    void NonAvailableSkillVisual() override {}
    void SendProjectile(const engine::Vector3&) override {}
};

// Another character of the battle, a body without a driver.
class StandIn : public PvP::PvPCharacterStateMachine {
public:
    void OnBattleStart(bool) override {}
    void OnEvolutionUseComplete() override {}
    void OnEvolutionUse() override {}
    void OnSkillUse(PvP::SkillType) override {}
    void OnSkillUseComplete() override {}
    void SetHitbox() override {}
    void OnFreezeStateChanged(bool) override {}
    void LockMovementWithStun(float) override {}
    void UnLockMovementWithStun() override {}
    void InstantKill() override {}
};

// The component types are parameters so that the local player gets the player classes and the
// others get the general ones, while the wiring stays the same. The three components share one
// root object and are linked to each other by hand. The creature is a child object with its own
// controller and skills.
template <class Body, class Combat, class Health>
Body& MakeCharacter(engine::Scene& scene, const Fighter& fighter) {
    engine::GameObject& root = scene.CreateGameObject("Character " + std::to_string(fighter.id));
    auto& body = root.AddComponent<Body>();
    auto& combat = root.AddComponent<Combat>();
    auto& health = root.AddComponent<Health>();
    body.CombatController = &combat;
    combat.CharacterStateMachine = &body;
    combat.CharacterHealthController = &health;
    combat.KillCount = fighter.kills;
    body.Id = fighter.id;
    body.UserName = fighter.name;
    body.Team = fighter.team;
    engine::GameObject& creature = engine::GameObject::Create("Creature", &root);
    auto& glimmet = creature.AddComponent<PvP::PvPGlimmetController>();
    // The catalogue record is optional: if the service or the asset code is not found, the
    // controller keeps its default data. The asset code is written afterwards in either case, so
    // it matches the fighter even without a record.
    if (auto* catalogue = FindService<PvP::Data::GlimmetDataService>())
        glimmet.PersistentData = catalogue->GetPersistentDataWithAssetCode(fighter.assetCode)
                                     .value_or(glimmet.PersistentData);
    glimmet.PersistentData.AssetCode = fighter.assetCode;
    for (std::size_t i = 0; i < glimmet.Skills.size(); ++i) {
        auto& skill = engine::GameObject::Create("Skill", &creature).AddComponent<FigureSkill>();
        // The counts differ by slot (1, 2, 3), so a mix-up between skills shows. The hit count is
        // non-zero on purpose: a test expects 0 in the battle totals, which proves that hits are
        // not carried over.
        skill.SkillUsageData.UsageCount = static_cast<int>(i) + 1;
        skill.SkillUsageData.HitCount = 7;
        // A damage list shorter than the skill array is allowed; the missing slots count as 0.
        skill.SkillUsageData.DamageGiven = i < fighter.damage.size() ? fighter.damage[i] : 0;
        glimmet.Skills[i] = &skill;
    }
    body.GlimmetController = &glimmet;
    return body;
}

}  // namespace

// Ids and names count from 1 although the list is indexed from 0: Items({100, 200}) gives id 1
// "Pouch 1" at 100 fame and id 2 "Pouch 2" at 200. Tests pass the fame values in rising order.
nlohmann::json EndScreenWorld::Items(const std::vector<int>& requiredFame) {
    nlohmann::json items = nlohmann::json::array();
    for (std::size_t i = 0; i < requiredFame.size(); ++i)
        items.push_back({{"id", i + 1},
                         {"code", "coin"},
                         {"name", "Pouch " + std::to_string(i + 1)},
                         {"description", "coins"},
                         {"type", 13},
                         {"requiredFame", requiredFame[i]}});
    return items;
}

EndScreenWorld::EndScreenWorld(std::vector<Fighter> fighters, GameModeType mode,
                               nlohmann::json trophyItems)
    : fighters_(std::move(fighters)) {
    // The battle totals and the scene data are static and outlive a test, so values left by an
    // earlier one are cleared or overwritten here.
    PvP::Data::PlayerBattlePersistentData::Reset();
    PvpPersistentSceneData::IsRematch = false;
    lobby.trophyItems = std::move(trophyItems);
    // The backend's next profile names the mode just played.
    lobby.profile["user"]["lastPlayedGameMode"] = static_cast<int>(mode);
    lobby.Start();
    GameMode selected;
    selected.GameModeType = mode;
    selected.GameModeName = "Mode " + std::to_string(static_cast<int>(mode));
    PvpPersistentSceneData::SelectedMode = selected;
    // The posted battle result carries this number under its "bi" key, and a test compares it with
    // "41".
    PvpPersistentSceneData::RoomId = 41;
    auto& scenes = lobby.world.engine().scenes();
    // The builder captures this, so the fixture has to stay at the same address while the scene
    // can still be built.
    scenes.Register(kScene, 90, [this](engine::Scene& scene) { BuildBattle(scene); });
    scenes.LoadScene(kScene);
    // The load needs frames to run the builder. Without them panel and player would still be null
    // when the constructor returns.
    lobby.world.Frames(2);
    // Requests and events caused by the set-up are dropped, so a test that expects exactly one
    // scene request counts just its own.
    lobby.sceneRequests.clear();
    lobby.ClearEvents();
}

void EndScreenWorld::BuildBattle(engine::Scene& scene) {
    engine::BuildScope build;
    engine::GameObject& hub = scene.CreateGameObject("PvPControllers");
    service = &hub.AddComponent<PvP::PvPControllerService>();
    roster = &hub.AddComponent<PvP::PvPCombatController>();
    service->CombatController = roster;
    service->AnalyticsController = &hub.AddComponent<PvP::PvPAnalyticsController>();
    for (const Fighter& fighter : fighters_) {
        PvP::PvPCharacterStateMachine* character = nullptr;
        // The null player doubles as the mark for the first fighter. An empty list would leave it
        // null, and Open dereferences it, so at least one fighter is needed.
        if (!player) {
            player = &MakeCharacter<PvP::PvPPlayerStateMachine, PvP::PvPPlayerCombatController,
                                    PvP::PvPPlayerHealthController>(scene, fighter);
            roster->InstantiatedPlayer = player;
            character = player;
        } else {
            character = &MakeCharacter<StandIn, PvP::PvPCharacterCombatController,
                                       PvP::PvPCharacterHealthController>(scene, fighter);
        }
        // The roster is keyed by fighter id, so fighters of one battle need different ids.
        roster->AllPlayers.Add(fighter.id, character);
    }
    panel = &Content::BuildEndgamePanel(scene);
}

void EndScreenWorld::Open(int rank, int fameBefore, int fameAfter) {
    UserGainCommand gain;
    gain.ur = rank;
    gain.bf = fameBefore;
    gain.af = fameAfter;
    panel->gameObject().SetActive(true);
    // The win flag is simply rank 1, whatever the mode. Modes in which a lower place also wins are
    // covered through ResultFor instead.
    panel->Init(rank == 1, *player, gain);
}

void EndScreenWorld::ReplyResult(const std::string& body) {
    lobby.http->Script("/v1/battle/result", {platform::HttpOutcome::Reply, 200, "OK", body});
}

std::optional<double> EndScreenWorld::UntilRevealed(double limit) {
    const double step = 1.0 / 60.0;
    for (double t = 0; t < limit; t += step) {
        // The check comes before the frame, so a screen that has already revealed gives 0. The
        // check after the loop catches a reveal in the very last frame and reports the limit
        // itself.
        if (panel->Revealed())
            return t;
        lobby.world.Frame();
    }
    return panel->Revealed() ? std::optional<double>(limit) : std::nullopt;
}

std::vector<double> EndScreenWorld::FirstTimes(const std::vector<std::function<bool()>>& probes,
                                               double seconds) {
    // Times start at 0, so -1 can mark a probe that has not held yet. Once a probe has held it is
    // not called again, and its first time stays even if the condition later turns false.
    std::vector<double> times(probes.size(), -1);
    const double step = 1.0 / 60.0;
    for (double t = 0; t <= seconds; t += step) {
        for (std::size_t i = 0; i < probes.size(); ++i)
            if (times[i] < 0 && probes[i]())
                times[i] = t;
        lobby.world.Frame();
    }
    return times;
}

engine::GameObject& EndScreenWorld::Named(const std::string& name) const {
    // Inactive objects are searched too, since parts of the screen are switched off for much of
    // its life. The first match wins, and a missing name throws with that name instead of handing
    // back null.
    for (auto* transform : panel->gameObject().GetComponentsInChildren<engine::Transform>(true))
        if (transform->gameObject().name() == name)
            return transform->gameObject();
    throw std::logic_error("no end screen object " + name);
}

}  // namespace Glimmets::testing
