// Frame cost of a battle on the host: the battle scene as the content builds it (hub, sync,
// match flow with the Deathmatch rules, cameras, HUD) over the ten-point Contagion arena, with the
// local player and nine bots of the content's bot template and creatures, deciding, walking the nav
// mesh and using their kits' skills on each other; the sync encodes every user-info datagram at
// the rate of a room with rivals (20 per second per owned character) and the skill and health
// datagrams the characters send, and a fake link echoes the skill and health datagrams back as
// the battle server does.
#include <benchmark/benchmark.h>

#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/scene/PvPCombatController.h"
#include "battle/scene/PvPControllerService.h"
#include "battle/scene/PvPMapCreator.h"
#include "battle/sync/PvpSocketController.h"
#include "content/battle/BattleHudPrefabs.h"
#include "content/battle/BattleScene.h"
#include "content/battle/MapScenes.h"
#include "content/battle/PlayerTemplate.h"
#include "content/bots/BotTemplate.h"
#include "content/creatures/CreatureTemplates.h"
#include "content/modes/ModeHudPrefabs.h"
#include "content/paths/ContentFolder.h"
#include "content/physics/LayerRegistry.h"
#include "content/skills/SkillKits.h"
#include "engine/Application.h"
#include "engine/AssetCatalogue.h"
#include "engine/Log.h"
#include "engine/testing/TestWorld.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/services/ServiceLocator.h"
#include "online/catalogue/DataAsset.h"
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

// One local player and nine bots; the start command gets one user for each id from 1 to this
// number.
constexpr int kCharacters = 10;

// The battle server's side of the datagrams: counts them and echoes skill uses and health.
class EchoLink : public BattleDatagramLink {
public:
    // Counts a datagram under its tag and keeps a copy if it is one to be echoed. The copy is
    // needed because the span does not own its bytes and the echo happens later.
    bool SendUDP(std::span<const std::uint8_t> bytes) override {
        ++sent;
        const auto tag = Datagrams::TagOf(bytes);
        ++byTag[std::string(tag)];
        // Only skill uses and health come back; other tags, user info among them, are counted and
        // dropped.
        if (tag == "si" || tag == "uh")
            echoes.emplace_back(bytes.begin(), bytes.end());
        // Reports success in every case, so the sync sees a link that does not fail.
        return true;
    }
    int RoomId() const override { return 9; }

    // Hands the queued datagrams back to the sync as if they had come from the server. The queue
    // is moved out first because applying one may send another: that lands in the emptied list and
    // waits for the next call, instead of growing the vector being walked.
    void Echo(PvpSocketController& sync) {
        auto pending = std::move(echoes);
        echoes.clear();
        for (const auto& bytes : pending) {
            auto decoded = Datagrams::Decode(bytes);
            // Bytes that do not decode are passed over and the rest of the queue still goes
            // through.
            if (!decoded.datagram)
                continue;
            if (auto* skill = std::get_if<SkillInfoCommand>(&*decoded.datagram))
                sync.OnSkillInfo(*skill);
            else if (auto* health = std::get_if<UserHealthCommand>(&*decoded.datagram))
                sync.ApplyUserHealth(*health);
        }
    }

    // Counts from the creation of the link, set-up included, so the benchmark notes the value
    // before its loop and subtracts it.
    long sent = 0;
    std::map<std::string, long> byTag;
    std::vector<std::vector<std::uint8_t>> echoes;
};

// Eight names for ten characters, taken in turn: ids 9 and 10 wrap round to the first two.
const char* const kCreatures[] = {"ZovezoDuve", "Bubo",     "Croco",  "Foxie",
                                  "Videv",      "Venomeon", "Voltic", "DovaDari"};

// Builds one user of the start command. The stats are the same for everyone; the id, the ai flag
// and the creature depend on the number passed in.
Rival Participant(int id) {
    LevelData level;
    level.hp = 1000000;  // nobody falls during the measure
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
    glimmy.assetCode = kCreatures[(id - 1) % std::size(kCreatures)];
    glimmy.levelData = level;
    InTeamGlimmetData owned;
    owned.Glimmy = glimmy;
    Rival rival;
    // The player keeps id 1 and the bots move to a range far above it: 2 becomes 1000000002 and 10
    // becomes 1000000010, which still fits a 32-bit int.
    rival.id = id == 1 ? 1 : 1000000000 + id;
    rival.ai = id != 1;
    rival.glimmy = owned;
    return rival;
}

// Brings a host's battle to its running state in the constructor, so the benchmark has only frames
// left to run. The order matters: registrations, start-up scene, map, battle data, battle scene,
// then the link.
struct HostBattle {
    HostBattle() : world(1.0f / 60.0f, false) {
        // Console output would add its own cost to the frames.
        engine::Log::SetConsoleEnabled(false);
        Content::RegisterLayers();
        auto& catalogue = world.engine().Module<engine::AssetCatalogue>();
        catalogue.SetContentFolder(Content::ContentFolder::Source());
        Content::RegisterBattleHudPrefabs(catalogue);
        Content::RegisterSkillKits();
        Content::RegisterCreatureTemplates();
        Content::RegisterModeHudPrefabs(catalogue);
        Content::RegisterPlayerTemplate();
        Content::RegisterBotTemplate();
        auto& scenes = world.engine().scenes();
        // The builder captures this object and fills transport when the scene is built, so the
        // scene has to be processed before transport is used below.
        scenes.Register("StartUp", 0, [this](engine::Scene& scene) { PlaceStartUp(scene); });
        // The arena with ten spawn points, under the Deathmatch rules.
        scenes.Register("Map", 1, Content::MapSceneBuilder(SceneTypes::ContagionMapScene));
        scenes.Register("PvPScene", 2, Content::BuildBattleScene);
        scenes.LoadScene("StartUp");
        scenes.Process();
        scenes.LoadScene("Map");
        scenes.Process();
        // The mode, the chosen creature and the start command are set before the battle scene
        // loads, so its set-up can read them. The creature is the one Participant gives to id 1.
        PvpPersistentSceneData::SelectedMode = GameMode{GameModeType::Deathmatch, "", "", 10};
        PvpPersistentSceneData::SelectedGlimmetAssetCode = kCreatures[0];
        StartCommand start;
        // The host is the local player's own id, which makes this side the one that runs the bots.
        start.host = 1;
        start.roundTime = 300;
        for (int id = 1; id <= kCharacters; ++id)
            start.users.push_back(Participant(id));
        // The command is placed on the transport directly and the state set by hand, so the battle
        // starts without a server or a waiting room.
        transport->LatestStartCommand = start;
        transport->socketState = SocketState::Connected;

        ServiceLocator::Instance()->Resolve();
        scenes.LoadScene("PvPScene");
        scenes.Process();
        scenes.SetActiveScene(*scenes.GetSceneByName("PvPScene"));
        // The second Resolve takes in the services the battle scene has just added; without it the
        // lookup on the next line would rely on a pass made before that scene existed.
        ServiceLocator::Instance()->Resolve();
        service = ServiceLocator::Instance()->Get<PvPControllerService>();
        // Attached before the first frame of the battle scene, so datagrams from those frames go
        // to this link too.
        service->SocketController->SetLink(link);
        world.Frames(2);
        transport->IsRivalExists = true;  // as in a room with a rival: user info at 20 Hz
        world.Step(2);                    // the intro, then the battle starts
    }
    // The mode is static and would otherwise outlast this battle.
    ~HostBattle() { PvpPersistentSceneData::SelectedMode.reset(); }

    // Creates what the battle expects to find from earlier scenes: the locator, the events, the
    // user, the creature catalogue and the transport.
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
        // User id 1 matches the first user and the host of the start command, which ties the local
        // player to that entry.
        users.userData.userInfoData = UserInfoData{"tok", 3600, "", User{1, "hash"}};
        ProfileData profile;
        profile.userBalance.emplace().CurrentFame = 1000;  // the bots at their boldest
        users.userData.profileData = profile;
        auto& glimmets =
            scene.CreateGameObject("catalogue").AddComponent<Data::GlimmetDataService>();
        auto& catalogue = world.engine().Module<engine::AssetCatalogue>();
        // Registers the file under the key that the next line reads. If the read fails,
        // AllGlimmets stays as it was.
        catalogue.RegisterDataFile("PvPAllGlimmets", "data/PvPAllGlimmets.json");
        if (auto content = ReadDataAsset<std::vector<GlimmetContent>>("PvPAllGlimmets"))
            glimmets.AllGlimmets = PvPAllGlimmets::FromContent(*content);
        transport = &scene.CreateGameObject("transport").AddComponent<SocketConnectionService>();
    }

    // The echo runs after the world's frame, so a skill or health datagram comes back once the
    // frame that sent it is over. It is part of the timed work. Set-up frames do not call it, so
    // the first call also delivers what they queued.
    void Frame() {
        world.Frame();
        link->Echo(*service->SocketController);
    }

    // Declared first, so it is built before the other members and destroyed after them.
    engine::testing::TestWorld world;
    SocketConnectionService* transport = nullptr;
    PvPControllerService* service = nullptr;
    std::shared_ptr<EchoLink> link = std::make_shared<EchoLink>();
};

void BM_HostBattleFrame(benchmark::State& state) {
    HostBattle battle;
    // Taken after set-up, so datagrams_per_frame covers the loop alone.
    const long before = battle.link->sent;
    for (auto _ : state)
        battle.Frame();
    const auto& roster = battle.service->CombatController->AllPlayers;
    state.counters["characters"] = static_cast<double>(roster.size());
    // An average over the timed frames. User info alone should give about 3.3 a frame: ten
    // characters at 20 per second make 200 datagrams, spread over 60 frames.
    state.counters["datagrams_per_frame"] =
        static_cast<double>(battle.link->sent - before) / static_cast<double>(state.iterations());
    for (const auto& [tag, count] : battle.link->byTag)
        state.counters[tag] = static_cast<double>(count) / static_cast<double>(state.iterations());
    // Puts the state of the battle beside the timing, so a cheap result from a battle that was not
    // set up can be told from a real one.
    state.SetLabel(battle.service->MapCreator->IsResponseMessageReceived() ? "battle running"
                                                                           : "not set up");
}
BENCHMARK(BM_HostBattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
