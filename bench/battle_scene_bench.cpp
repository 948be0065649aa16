// Frame cost of a battle on the host: the battle scene as the content builds it (hub, sync,
// match flow, cameras, HUD) with the local player and nine bots of the ZovezoDuve template,
// each bot using its basic skill towards the next character about once a second; the sync
// encodes every user-info datagram at the rate of a room with rivals (20 per second per owned
// character) and the skill and health datagrams the characters send, and a fake link echoes
// the skill and health datagrams back as the battle server does.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/arena/MapBase.h"
#include "battle/characters/PvPGlimmetController.h"
#include "battle/characters/buffs/PvpCharacterBuffController.h"
#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "battle/characters/health/PvPCharacterHealthController.h"
#include "battle/characters/rage/PvpCharacterRageController.h"
#include "battle/interfaces/Skill.h"
#include "battle/scene/PvPCombatController.h"
#include "battle/scene/PvPControllerService.h"
#include "battle/scene/PvPMapCreator.h"
#include "battle/sync/PvpSocketController.h"
#include "content/battle/BattleHudPrefabs.h"
#include "content/battle/BattleScene.h"
#include "content/battle/PlayerTemplate.h"
#include "content/creatures/CreatureTemplates.h"
#include "content/paths/ContentFolder.h"
#include "content/physics/LayerRegistry.h"
#include "content/skills/SkillKits.h"
#include "engine/Application.h"
#include "engine/AssetCatalogue.h"
#include "engine/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/testing/TestWorld.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/services/ServiceLocator.h"
#include "online/catalogue/GlimmetDataService.h"
#include "online/data/PvpPersistentSceneData.h"
#include "online/events/OnlineEvents.h"
#include "online/protocol/Datagrams.h"
#include "online/transport/SocketConnectionService.h"
#include "online/transport/TransportEvents.h"
#include "online/user/UserDataService.h"

namespace {

using namespace Glimmets;
using namespace Glimmets::PvP;

constexpr int kCharacters = 10;
constexpr const char* kCreature = "ZovezoDuve";

// A bot of the host: circles the arena and uses its basic skill on the next character.
class BenchBot : public PvPCharacterStateMachine {
public:
    void OnBattleStart(bool) override {}
    void OnEvolutionUseComplete() override {}
    void OnEvolutionUse() override {}
    void OnSkillUse(SkillType) override { IsUsingSkill = true; }
    void OnSkillUseComplete() override { IsUsingSkill = false; }
    void SetHitbox() override {}
    void OnFreezeStateChanged(bool frozen) override { SetFrozen(frozen); }
    void LockMovementWithStun(float) override { IsStunned = true; }
    void UnLockMovementWithStun() override { EndStun(); }
    void GetServices() override {
        PvPCharacterStateMachine::GetServices();
        BuffController = std::make_unique<PvpCharacterBuffController>(*this);
        RageController = std::make_unique<PvpCharacterRageController>(*this);
    }
    void InstantKill() override { OnDeath(); }

    void Update() override {
        PvPCharacterStateMachine::Update();
        if (IsFrozen() || IsDead)
            return;
        angle_ += engine::Time::deltaTime() * 0.5f;
        const engine::Vector3 at(std::cos(angle_ + Id) * 8, 0, std::sin(angle_ + Id) * 8);
        MovementVelocity = glm::length(at - transform().position()) / engine::Time::deltaTime();
        transform().SetPosition(at);
        cooldown_ -= engine::Time::deltaTime();
        auto* roster =
            PvPControllerService ? PvPControllerService->CombatController.Get() : nullptr;
        auto* target = roster ? roster->AllPlayers.Find(Id % kCharacters + 1) : nullptr;
        auto* skill = GlimmetController ? GlimmetController->Skills[0].Get() : nullptr;
        if (cooldown_ > 0 || !target || !skill)
            return;
        cooldown_ = 1.0f;
        skill->Use(target->transform().position());
    }

private:
    float angle_ = 0;
    float cooldown_ = 0;
};

// The battle server's side of the datagrams: counts them and echoes skill uses and health.
class EchoLink : public BattleDatagramLink {
public:
    bool SendUDP(std::span<const std::uint8_t> bytes) override {
        ++sent;
        const auto tag = Datagrams::TagOf(bytes);
        ++byTag[std::string(tag)];
        if (tag == "si" || tag == "uh")
            echoes.emplace_back(bytes.begin(), bytes.end());
        return true;
    }
    int RoomId() const override { return 9; }

    void Echo(PvpSocketController& sync) {
        auto pending = std::move(echoes);
        echoes.clear();
        for (const auto& bytes : pending) {
            auto decoded = Datagrams::Decode(bytes);
            if (!decoded.datagram)
                continue;
            if (auto* skill = std::get_if<SkillInfoCommand>(&*decoded.datagram))
                sync.OnSkillInfo(*skill);
            else if (auto* health = std::get_if<UserHealthCommand>(&*decoded.datagram))
                sync.ApplyUserHealth(*health);
        }
    }

    long sent = 0;
    std::map<std::string, long> byTag;
    std::vector<std::vector<std::uint8_t>> echoes;
};

class BenchMap : public MapBase {
public:
    void SetSpecialSettings() override {}
};

Rival Participant(int id) {
    LevelData level;
    level.hp = 5000;
    level.speed = 600;
    level.skill1Atk = 20;
    level.skill2Atk = 40;
    level.skill3Atk = 60;
    level.skill1Dst = 6;
    level.skill2Dst = 6;
    level.skill3Dst = 8;
    level.skill1Cd = 0.8f;
    level.skill2Cd = 4;
    level.skill3Cd = 6;
    level.skill1Rds = 1;
    level.skill2Rds = 2;
    level.skill3Rds = 2;
    level.skill1PrjctlSpd = 900;
    level.skill1Prjctl = 1;
    level.skill1PrjctlPa = 1;
    Glimmy glimmy;
    glimmy.assetCode = kCreature;
    glimmy.levelData = level;
    InTeamGlimmetData owned;
    owned.Glimmy = glimmy;
    Rival rival;
    rival.id = id;
    rival.ai = id != 1;
    rival.glimmy = owned;
    return rival;
}

struct HostBattle {
    HostBattle() : world(1.0f / 60.0f, false) {
        engine::Log::SetConsoleEnabled(false);
        Content::RegisterLayers();
        auto& catalogue = world.engine().Module<engine::AssetCatalogue>();
        catalogue.SetContentFolder(Content::ContentFolder::Source());
        Content::RegisterBattleHudPrefabs(catalogue);
        Content::RegisterSkillKits();
        Content::RegisterCreatureTemplates();
        Content::RegisterPlayerTemplate();
        catalogue.RegisterPrefab(
            "PvPBot", {"PvPBot", [](engine::GameObject& root) {
                           root.SetLayer(engine::LayerMask::NameToLayer("Enemy"));
                           auto& bot = root.AddComponent<BenchBot>();
                           root.AddComponent<engine::CapsuleCollider>();
                           auto& combat = root.AddComponent<PvPCharacterCombatController>();
                           combat.EnemyLayerMask = engine::LayerMask::GetMask({"Player", "Enemy"});
                           auto& health = root.AddComponent<PvPCharacterHealthController>();
                           bot.CombatController = &combat;
                           combat.CharacterStateMachine = &bot;
                           combat.CharacterHealthController = &health;
                       }});
        auto& scenes = world.engine().scenes();
        scenes.Register("StartUp", 0, [this](engine::Scene& scene) {
            PlaceStartUp(scene);
            PlaceMap(scene);
        });
        scenes.Register("PvPScene", 1, Content::BuildBattleScene);
        scenes.LoadScene("StartUp");
        scenes.Process();
        PvpPersistentSceneData::SelectedMode = GameMode{GameModeType::Deathmatch, "", "", 10};
        PvpPersistentSceneData::SelectedGlimmetAssetCode = kCreature;
        StartCommand start;
        start.host = 1;
        start.roundTime = 300;
        for (int id = 1; id <= kCharacters; ++id)
            start.users.push_back(Participant(id));
        transport->LatestStartCommand = start;
        transport->socketState = SocketState::Connected;

        ServiceLocator::Instance()->Resolve();
        scenes.LoadScene("PvPScene");
        scenes.Process();
        scenes.SetActiveScene(*scenes.GetSceneByName("PvPScene"));
        ServiceLocator::Instance()->Resolve();
        service = ServiceLocator::Instance()->Get<PvPControllerService>();
        service->SocketController->SetLink(link);
        world.Frames(2);
        transport->IsRivalExists = true;  // as in a room with a rival: user info at 20 Hz
        world.Step(2);                    // the intro, then the battle starts
    }
    ~HostBattle() { PvpPersistentSceneData::SelectedMode.reset(); }

    void PlaceStartUp(engine::Scene& scene) {
        scene.CreateGameObject("locator").AddComponent<ServiceLocator>();
        auto& events = scene.CreateGameObject("events");
        events.AddComponent<FreezeBattleEvent>();
        events.AddComponent<BattleStartEvent>();
        events.AddComponent<BattleFinishedEvent>();
        events.AddComponent<LoadSceneEvent>();
        events.AddComponent<BattleStartReceivedEvent>();
        events.AddComponent<SocketConnectedEvent>();
        events.AddComponent<SocketDisconnectedEvent>();
        events.AddComponent<SocketMessageReceivedEvent>();
        events.AddComponent<UdpMessageReceivedEvent>();
        events.AddComponent<SocketReconnectedEvent>();
        auto& users = scene.CreateGameObject("user").AddComponent<UserDataService>();
        users.userData.userInfoData = UserInfoData{"tok", 3600, "", User{1, "hash"}};
        auto& glimmets =
            scene.CreateGameObject("catalogue").AddComponent<Data::GlimmetDataService>();
        GlimmetTemplate creature;
        creature.TemplateKey = std::string("PvPGlimmet_") + kCreature;
        creature.PersistentData.AssetCode = kCreature;
        glimmets.AllGlimmets.GlimmetControllers.push_back(creature);
        transport = &scene.CreateGameObject("transport").AddComponent<SocketConnectionService>();
    }

    void PlaceMap(engine::Scene& scene) {
        auto& object = scene.CreateGameObject("map");
        auto& map = object.AddComponent<BenchMap>();
        map.MapSize = {40, 40};
        SpawnPosList points;
        for (int i = 0; i < kCharacters; ++i) {
            auto& point = engine::GameObject::Create("spawn", &object);
            const float a = 6.2831853f * i / kCharacters;
            point.transform().SetPosition({std::cos(a) * 8, 0, std::sin(a) * 8});
            points.PosList.push_back({&point.transform()});
        }
        map.SpawnablePoints = {points};
    }

    void Frame() {
        world.Frame();
        link->Echo(*service->SocketController);
    }

    engine::testing::TestWorld world;
    SocketConnectionService* transport = nullptr;
    PvPControllerService* service = nullptr;
    std::shared_ptr<EchoLink> link = std::make_shared<EchoLink>();
};

void BM_HostBattleFrame(benchmark::State& state) {
    HostBattle battle;
    const long before = battle.link->sent;
    for (auto _ : state)
        battle.Frame();
    const auto& roster = battle.service->CombatController->AllPlayers;
    state.counters["characters"] = static_cast<double>(roster.size());
    state.counters["datagrams_per_frame"] =
        static_cast<double>(battle.link->sent - before) / static_cast<double>(state.iterations());
    for (const auto& [tag, count] : battle.link->byTag)
        state.counters[tag] = static_cast<double>(count) / static_cast<double>(state.iterations());
    state.SetLabel(battle.service->MapCreator->IsResponseMessageReceived() ? "battle running"
                                                                           : "not set up");
}
BENCHMARK(BM_HostBattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
