/*
 * Builds a battle scene in memory around fake sockets, so that tests can play the battle server
 * and watch what the client answers. Construction places the events, the user, the catalogue, the
 * transport and a map; connecting authorises a session, and starting then places the battle
 * controllers and runs two frames. Bytes delivered to the newest fake socket are taken by its
 * receiving thread, and their effects are looked for after a frame. The socket factory and the
 * selected scene data are process-wide, so construction sets them and destruction clears them; two
 * worlds must not be alive at once.
 */
#include "tests/battle/support/SceneWorld.h"

#include <chrono>
#include <thread>

#include "engine/AssetCatalogue.h"
#include "engine/Engine.h"
#include "foundation/services/ServiceLocator.h"

namespace Glimmets::PvP::testing {
namespace {

// The creature's catalogue entry and its prefab registration both use this key; if they differed,
// the asset code "TEST" would lead to a template without a prefab.
constexpr const char* kCreatureTemplate = "TestCreature";

// Links the parts in both directions: the character reaches its combat controller, which reaches
// back to the character and on to the health. Taking base references lets the player and the bots
// share it.
void Wire(PvPCharacterStateMachine& character, PvPCharacterCombatController& combat,
          PvPCharacterHealthController& health) {
    character.CombatController = &combat;
    combat.CharacterStateMachine = &character;
    combat.CharacterHealthController = &health;
}

engine::Prefab PlayerTemplate() {
    // The function runs on the root of each new instance, so the pointers it sets join components
    // of that instance and not those of another one.
    return {"Player", [](engine::GameObject& root) {
                auto& player = root.AddComponent<PvPPlayerStateMachine>();
                player.CharacterController = &root.AddComponent<engine::CharacterController>();
                player.SkillController = &root.AddComponent<PvPPlayerSkillController>();
                auto& combat = root.AddComponent<PvPPlayerCombatController>();
                auto& health = root.AddComponent<PvPPlayerHealthController>();
                player.PvPCharacterEvolutionController =
                    &root.AddComponent<PvPPlayerEvolutionController>();
                Wire(player, combat, health);
            }};
}

// Serves human rivals as well as AI participants: tests read the driver record of a human
// participant through the same TestBot type. The recording combat controller is what lets
// Combat(id) return the user-info commands handed to a character.
engine::Prefab BotTemplate() {
    return {"Bot", [](engine::GameObject& root) {
                auto& bot = root.AddComponent<TestBot>();
                auto& combat = root.AddComponent<RecordingCombatController>();
                auto& health = root.AddComponent<PvPCharacterHealthController>();
                Wire(bot, combat, health);
            }};
}

// These fields are static and outlive a world, so a mode or room left by one test would otherwise
// be seen by the next one in the same process.
void ResetSceneData() {
    PvpPersistentSceneData::RoomId = 0;
    PvpPersistentSceneData::SelectedMode.reset();
    PvpPersistentSceneData::SelectedGlimmetAssetCode.clear();
    PvpPersistentSceneData::BattleId.clear();
    PvpPersistentSceneData::IsRematch = false;
}

}  // namespace

SceneWorld::SceneWorld(int localUserId) {
    ResetSceneData();
    // Set before the transport service is created further down, so no connection can be opened
    // with another factory.
    TransportSettings::Current().socketFactory = sockets;
    world.Create("locator").AddComponent<ServiceLocator>();
    locator = ServiceLocator::Instance();
    engine::BuildScope build;
    auto& events = world.Create("events");
    freeze = &events.AddComponent<FreezeBattleEvent>();
    battleStart = &events.AddComponent<BattleStartEvent>();
    events.AddComponent<BattleFinishedEvent>();
    auto& loadScene = events.AddComponent<LoadSceneEvent>();
    battleStartReceived = &events.AddComponent<BattleStartReceivedEvent>();
    events.AddComponent<SocketConnectedEvent>();
    events.AddComponent<SocketDisconnectedEvent>();
    events.AddComponent<SocketMessageReceivedEvent>();
    events.AddComponent<UdpMessageReceivedEvent>();
    events.AddComponent<SocketReconnectedEvent>();
    deadEvent = &events.AddComponent<GlimmetDeadEvent>();
    events.AddComponent<GlimmetReviveEvent>();
    events.AddComponent<DamageDoneEvent>();
    // The subscriptions capture this world and append in firing order. Tests clear the vectors
    // just before the step they examine, to leave out what the set-up fired.
    loadScene.Subscribe([this](SceneLoadEventData data) { sceneRequests.push_back(data); });
    battleStart->Subscribe([this](bool) { ++battleStarts; });
    freeze->Subscribe([this](bool frozen) { freezes.push_back(frozen); });
    events.GetComponent<BattleFinishedEvent>()->Subscribe(
        [this](bool won) { battleFinished.push_back(won); });

    userData = &world.Create("user").AddComponent<UserDataService>();
    // The id given here is the one that makes a participant of the start message the local player,
    // so that message has to contain it.
    userData->userData.userInfoData = UserInfoData{"tok", 3600, "", User{localUserId, "hash"}};
    ProfileData profile;
    profile.user.emplace();
    profile.user->username = "Player One";
    userData->userData.profileData = profile;
    auto& catalogue = world.Create("catalogue").AddComponent<Data::GlimmetDataService>();
    GlimmetTemplate creature;
    creature.TemplateKey = kCreatureTemplate;
    // The same code as the default of Participant::assetCode, so participants written without a
    // code find this creature.
    creature.PersistentData.AssetCode = "TEST";
    catalogue.AllGlimmets.GlimmetControllers.push_back(creature);
    world.engine().Module<engine::AssetCatalogue>().RegisterPrefab(kCreatureTemplate,
                                                                   BattleWorld::CreaturePrefab());
    transport = &world.Create("transport").AddComponent<SocketConnectionService>();

    ReplaceMap();
}

SceneWorld::~SceneWorld() {
    TransportSettings::Current().socketFactory.reset();
    ResetSceneData();
}

// Replaces the whole static selection, so the last call counts. Call it after the world is
// constructed, since the constructor clears the selection.
void SceneWorld::SelectMode(GameModeType type, int totalPlayers) {
    GameMode mode;
    mode.GameModeType = type;
    mode.GameModeName = "Mode " + std::to_string(static_cast<int>(type));
    mode.TotalPlayerCount = totalPlayers;
    PvpPersistentSceneData::SelectedMode = mode;
}

// Participants keep the order given. The local player is not added here; the caller has to list
// it, as RunningBattle does by inserting participant 1 at the front.
StartCommand SceneWorld::MakeStart(int host, const std::vector<Participant>& users) {
    StartCommand start;
    start.host = host;
    start.roundTime = 60;
    for (const auto& user : users) {
        Rival rival = BattleWorld::MakeRival({user.id, user.team});
        rival.ai = user.ai;
        rival.glimmy->Glimmy->assetCode = user.assetCode;
        start.users.push_back(rival);
    }
    return start;
}

void SceneWorld::SetSpawnLists(const std::vector<int>& counts) {
    // Clearing drops the lists only; point objects made by an earlier call stay under the map
    // object.
    map->SpawnablePoints.clear();
    for (std::size_t list = 0; list < counts.size(); ++list) {
        SpawnPosList points;
        for (int i = 0; i < counts[list]; ++i) {
            auto& point = world.Create("spawn " + std::to_string(list) + "." + std::to_string(i),
                                       &map->gameObject());
            // With counts {3, 3} the first list stands at x = 0, 1, 2 and the second at x = 10,
            // 11, 12. A list of more than ten points would run into the next one: point 10 of list
            // 0 shares x = 10 with point 0 of list 1.
            point.transform().SetPosition({10.0f * list + i, 0, 5});
            points.PosList.push_back({&point.transform()});
        }
        map->SpawnablePoints.push_back(points);
    }
}

void SceneWorld::ReplaceMap() {
    // The map is null on the first call, which comes from the constructor.
    if (map)
        engine::DestroyImmediate(&map->gameObject());
    engine::BuildScope build;
    map = &world.Create("map").AddComponent<TestMap>();
    // User-info positions are kept on this size, centred on the origin: x within -20 to 20 and z
    // within -15 to 15. Tests depend on these numbers.
    map->MapSize = {40, 30};
    SetSpawnLists({3, 3});
}

void SceneWorld::Start(std::optional<StartCommand> start) {
    // Stored before the scene is placed and resolved, so the controllers find the start message
    // when their set-up runs. An empty optional gives a battle without one.
    transport->LatestStartCommand = std::move(start);
    PlaceBattleScene();
    // Resolving comes after placing, so that the battle's controller service is among the
    // services; a resolve made earlier by Connect could not have included it.
    locator->Resolve();
    world.Frames(2);
}

void SceneWorld::PlaceBattleScene() {
    engine::BuildScope build;
    auto& hud = world.Create("hud");
    ui = &hud.AddComponent<PvPUIController>();
    deadPanel = &world.Create("dead", &hud).AddComponent<FakeDeadPanel>();
    // The panel starts hidden, so a test that finds it active knows the battle showed it.
    deadPanel->gameObject().SetActive(false);
    ui->PlayerDeadPanel = deadPanel;

    auto& scene = world.Create("battle");
    // The controllers from here to the cameras share one game object, so destroying it takes them
    // all away together, as leaving the scene does. The service, the HUD and the ping widgets have
    // their own objects and remain.
    roster = &scene.AddComponent<PvPCombatController>();
    roster->PlayerTemplate = PlayerTemplate();
    roster->BotTemplate = BotTemplate();
    names = &scene.AddComponent<RandomNameGenerator>();
    names->_textAsset = "Ace\nBolt\nComet\nDash\n";
    roster->RandomNameGenerator = names;
    sync = &scene.AddComponent<PvpSocketController>();
    disconnectedPanel = &world.Create("disconnected");
    pingText = &world.Create("ping").AddComponent<engine::TextLabel>();
    pingImage = &world.Create("pingIcon");
    sync->_disconnectedPanel = disconnectedPanel;
    sync->_pingText = pingText;
    sync->_pingImage = pingImage;
    mapCreator = &scene.AddComponent<PvPMapCreator>();
    flow = &scene.AddComponent<PvPModeController>();
    revive = &scene.AddComponent<PvPGlimmetReviveController>();
    flow->ReviveController = revive;
    analytics = &scene.AddComponent<PvPAnalyticsController>();
    cameras = &scene.AddComponent<PvPCameraController>();
    service = &world.Create("service").AddComponent<PvPControllerService>();
    service->CombatController = roster;
    service->SocketController = sync;
    service->MapCreator = mapCreator;
    service->PvPModeController = flow;
    service->AnalyticsController = analytics;
    service->CameraController = cameras;
    service->UIController = ui;
}

// Tests the condition before the first frame, so one that already holds costs no frame. Otherwise
// it gives up after 3000 frames with a millisecond's sleep each, at least three real seconds, and
// checks once more because the last frame may have fulfilled it. It does not advance the clock
// itself as Step does.
bool SceneWorld::Until(const std::function<bool()>& condition) {
    for (int i = 0; i < 3000; ++i) {
        if (condition())
            return true;
        world.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}

void SceneWorld::Step(double seconds) {
    // Rounds to the nearest frame: 0.1 s gives 6 frames and 4.1 s gives 246.
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 1; i <= frames; ++i) {
        // Whole milliseconds that keep the clock within one of the frames' time.
        const auto ms = [](int frame) { return static_cast<long>(frame * 1000.0 / 60 + 0.5); };
        // Each frame advances by the difference of two rounded totals, so rounding errors do not
        // add up: the first three frames take 17, 16 and 17 ms, exactly 50 together. Tests of
        // limits such as 2.5 s rely on this. The clock moves before the frame, so the frame sees
        // the new time.
        world.clock().Advance(std::chrono::milliseconds(ms(i) - ms(i - 1)));
        world.Frame();
        if (++framesSinceKeepAlive < 60)
            continue;
        // The count is a member and carries on between calls, so many short steps still get a
        // keep-alive every 60 frames. It restarts even when there is no connection to send to.
        framesSinceKeepAlive = 0;
        if (auto tcp = Tcp(); tcp && tcp->IsConnected())
            DeliverMessage("{\"c\":\"hc\"}");
    }
}

// A reconnect opens a further client, so the newest one is the live connection. Null before the
// first connection.
std::shared_ptr<platform::FakeTcpClient> SceneWorld::Tcp() const {
    auto clients = sockets->TcpClients();
    return clients.empty() ? nullptr : clients.back();
}

std::shared_ptr<platform::FakeUdpSocket> SceneWorld::Udp() const {
    auto udp = sockets->UdpSockets();
    return udp.empty() ? nullptr : udp.back();
}

bool SceneWorld::Connect() {
    locator->Resolve();
    // Remembering the count makes the wait below look for a new client, not one left from an
    // earlier connection. The size test also comes first there because Tcp() may still be null.
    const std::size_t before = sockets->TcpClients().size();
    battleStartReceived->Fire(R"({"host":"10.0.0.5","port":"6930","roomId":9})");
    if (!Until([&] { return sockets->TcpClients().size() > before && !Tcp()->Sent().empty(); }))
        return false;
    // The reply is delivered only once the client has sent its first message, so it does not
    // arrive ahead of the request.
    Tcp()->Deliver("{\"c\":\"auth\",\"code\":0,\"message\":\"\"}\t");
    // Room 9 is the room that the tests' datagrams and expected messages carry.
    transport->RoomId = 9;
    // Success is read from the log by exact text, so rewording that line in the transport makes
    // this time out and return false.
    return Until([&] { return Count("Battle server authorised the connection") > 0; });
}

void SceneWorld::DeliverMessage(const std::string& json) {
    auto tcp = Tcp();
    // The tab ends a message on the stream. Waiting afterwards makes sure the receiving thread has
    // taken it, so that a following frame can act on it. A connection must already exist.
    tcp->Deliver(json + "\t");
    tcp->WaitDelivered();
}

void SceneWorld::DeliverDatagram(const std::vector<std::uint8_t>& bytes) {
    auto udp = Udp();
    udp->Deliver(bytes);
    udp->WaitDelivered();
}

std::vector<std::string> SceneWorld::MessagesSent() const {
    std::vector<std::string> messages;
    if (auto tcp = Tcp())
        for (const auto& sent : tcp->Sent())
            messages.push_back(sent.substr(0, sent.size() - 1));
    return messages;
}

std::vector<std::vector<std::uint8_t>> SceneWorld::DatagramsSent(const std::string& tag) const {
    std::vector<std::vector<std::uint8_t>> found;
    if (auto udp = Udp())
        for (const auto& datagram : udp->Sent())
            if (Datagrams::TagOf(datagram) == tag)
                found.push_back(datagram);
    return found;
}

std::vector<std::string> SceneWorld::DatagramTags() const {
    std::vector<std::string> tags;
    if (auto udp = Udp())
        for (const auto& datagram : udp->Sent())
            tags.emplace_back(Datagrams::TagOf(datagram));
    return tags;
}

// Compares whole lines, not parts of them, over the log since the world was built. The cast is
// needed because the log is reached through the non-const world.
int SceneWorld::Count(const std::string& logLine) const {
    int count = 0;
    for (const auto& entry : const_cast<engine::testing::TestWorld&>(world).log().Entries())
        count += entry.text == logLine;
    return count;
}

}  // namespace Glimmets::PvP::testing
