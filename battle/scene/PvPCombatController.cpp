/*
 * Spawns the characters of a battle from the start command, then keeps them in step with deaths,
 * freezes, host changes and room info. Init fetches the services and subscribes to the events,
 * CheckStartCommand tests up front what CreateCharacters relies on, and CreateCharacters makes the
 * local player before the others. Spawned characters are registered in AllPlayers, which the later
 * handlers walk or search by user id. InstantiatedPlayer marks the local one, and HostUserId
 * decides whether this client's bots are localAI or remoteAI.
 */
#include "battle/scene/PvPCombatController.h"

#include <cmath>
#include <map>
#include <set>

#include "battle/arena/MapBase.h"
#include "battle/characters/PvPGlimmetController.h"
#include "battle/characters/animation/PvPCharacterAnimationController.h"
#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "battle/characters/health/PvPCharacterHealthController.h"
#include "battle/characters/player/PvPPlayerStateMachine.h"
#include "battle/events/BattleEvents.h"
#include "battle/interfaces/IBotControl.h"
#include "battle/log/PvPAnalyticsController.h"
#include "battle/scene/PvPControllerService.h"
#include "battle/scene/RandomNameGenerator.h"
#include "engine/AssetCatalogue.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/physics/CharacterController.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/services/ServiceLocator.h"
#include "online/catalogue/GlimmetDataService.h"
#include "online/data/PvpPersistentSceneData.h"
#include "online/protocol/Json.h"
#include "online/transport/SocketConnectionService.h"
#include "online/user/UserDataService.h"

namespace Glimmets::PvP {
namespace {

// Sent as the killer's id when a death has no killer or the killer's character is already gone.
constexpr int kNoKiller = -2;
constexpr float kTeleportDistance = 3.0f;
const engine::Color kTeamMateCircle(0, 0.45f, 1, 0.8f);

// Teams count from 1 and the spawn lists from 0, so team 2 uses list 1. Team 0 shares list 0 with
// team 1.
int SpawnList(int team) {
    return team > 0 ? team - 1 : 0;
}

// Empty when the participant has no creature data; GlimmetTemplate answers an empty code with
// null, so the gap shows up there.
std::string ParticipantAssetCode(const Rival& rival) {
    return rival.glimmy && rival.glimmy->Glimmy ? rival.glimmy->Glimmy->assetCode : std::string();
}

const char* TypeName(PvPCharacterStateMachine::PlayerTypes type) {
    using Types = PvPCharacterStateMachine::PlayerTypes;
    switch (type) {
        case Types::player:
            return "player";
        case Types::rival:
            return "rival";
        case Types::localAI:
            return "localAI";
        case Types::remoteAI:
            return "remoteAI";
        case Types::localML:
            return "localML";
    }
    return "";
}

IBotControl* Bot(PvPCharacterStateMachine& character) {
    return character.GetType<IBotControl>();
}

}  // namespace

void PvPCombatController::Init() {
    if (auto* locator = ServiceLocator::Instance()) {
        service_ = locator->Get<PvPControllerService>();
        transport_ = locator->Get<SocketConnectionService>();
        userDataService_ = locator->Get<UserDataService>();
        glimmetDataService_ = locator->Get<Data::GlimmetDataService>();
        freezeBattleEvent_ = locator->Get<FreezeBattleEvent>();
        glimmetDeadEvent_ = locator->Get<GlimmetDeadEvent>();
    }
    // Drops the subscriptions of an earlier Init, so that a repeated Init does not handle each
    // event twice. It comes after the lookups because Dispose works through the event references.
    Dispose();
    if (freezeBattleEvent_)
        freezeToken_ = freezeBattleEvent_->Subscribe(
            [this](bool frozen) { OnFreezeBattleStateChanged(frozen); }, this);
    if (glimmetDeadEvent_)
        deadToken_ = glimmetDeadEvent_->Subscribe(
            [this](GlimmetDeathInfo info) { OnGlimmetDead(std::move(info)); }, this);
    if (RandomNameGenerator)
        RandomNameGenerator->Init();
}

void PvPCombatController::Dispose() {
    if (freezeBattleEvent_)
        freezeBattleEvent_->UnSubscribe(freezeToken_);
    if (glimmetDeadEvent_)
        glimmetDeadEvent_->UnSubscribe(deadToken_);
    // Zeroed so that a later Dispose, such as the one inside Init, does not pass an old token to
    // the events again.
    freezeToken_ = deadToken_ = 0;
}

// Gives 1 without a user data service, the same id InstantiatePlayer then assigns, and 0 when the
// service is there but holds no user.
int PvPCombatController::LocalUserId() const {
    if (!userDataService_)
        return 1;
    const auto& info = userDataService_->userData.userInfoData;
    return info && info->user ? info->user->id : 0;
}

bool PvPCombatController::UsernameShown() const {
    return engine::PlayerPrefs::GetInt("IsUsernameChanged", 0) != 0;
}

// A creature selected in the scene data wins over the one in the start command. CheckStartCommand
// and InstantiatePlayer both ask here, so the creature that was checked is the one that spawns.
std::string PvPCombatController::PlayerAssetCode(const Rival& rival) const {
    const std::string& selected = PvpPersistentSceneData::SelectedGlimmetAssetCode;
    return selected.empty() ? ParticipantAssetCode(rival) : selected;
}

// Null when the data service is absent, the code is empty or unknown, or the asset does not load.
// CheckStartCommand turns that into a message, and the spawning methods stop before they make an
// object.
std::shared_ptr<const engine::Prefab> PvPCombatController::GlimmetTemplate(
    const std::string& assetCode) const {
    if (!glimmetDataService_ || assetCode.empty())
        return nullptr;
    auto glimmet = glimmetDataService_->GetGlimmetWithAssetCode(assetCode);
    if (!glimmet)
        return nullptr;
    auto asset =
        engine::Engine::Current().Module<engine::AssetCatalogue>().Load(glimmet->TemplateKey);
    return asset ? asset->prefab : nullptr;
}

// Returns the first problem found as text, or nothing when the battle can start. It should run
// before CreateCharacters, which spawns as it goes and does not remove the characters already made
// when a later one fails.
std::optional<std::string> PvPCombatController::CheckStartCommand(const StartCommand& start,
                                                                  const MapBase* map) const {
    if (!map)
        return "no map is loaded";
    if (!PlayerTemplate.build)
        return "no player template";
    const int local = LocalUserId();
    std::set<int> ids;
    std::map<int, std::size_t> perTeam;
    bool hasLocal = false;
    for (const Rival& rival : start.users) {
        // The roster holds one entry per id, so a second participant with the same id would push
        // the first out of it while that one's object stayed in the scene.
        if (!ids.insert(rival.id).second)
            return "user " + std::to_string(rival.id) + " takes part twice";
        ++perTeam[rival.team];
        const bool isLocal = rival.id == local;
        hasLocal = hasLocal || isLocal;
        // The bot template is required only once someone other than the local user takes part, so
        // a battle with the player alone passes without it.
        if (!isLocal && !BotTemplate.build)
            return "no template for the other participants";
        const std::string code = isLocal ? PlayerAssetCode(rival) : ParticipantAssetCode(rival);
        if (!GlimmetTemplate(code))
            return "the creature \"" + code + "\" of user " + std::to_string(rival.id) +
                   " has no template";
    }
    if (!hasLocal)
        return "the signed-in user " + std::to_string(local) + " takes no part";
    for (const auto& [team, count] : perTeam) {
        const int list = SpawnList(team);
        std::size_t points = 0;
        // A negative team or one beyond the map's lists counts as having no points. Entries
        // without a Point are not counted either: team 2 with three participants passes on a list
        // of four entries with one unset, since 3 < 3 is false.
        if (team >= 0 && list < static_cast<int>(map->SpawnablePoints.size()))
            for (const auto& point : map->SpawnablePoints[list].PosList)
                points += point.Point ? 1 : 0;
        if (points < count)
            return "team " + std::to_string(team) + " has " + std::to_string(count) +
                   " participants but " + std::to_string(points) + " spawn points";
    }
    return std::nullopt;
}

bool PvPCombatController::CreateCharacters(StartCommand& start, MapBase& map) {
    HostUserId = start.host;
    if (transport_)
        transport_->IsRivalExists = false;
    const int local = LocalUserId();
    // Indices are counted per team in the command's order before anything spawns, so making the
    // player first does not shift anyone's point. Teams 1, 2, 1 get the indices 0, 0, 1.
    std::vector<int> spawnIndex;
    std::map<int, int> perTeam;
    for (const Rival& rival : start.users)
        spawnIndex.push_back(perTeam[rival.team]++);

    // The spawn call stands to the left of && made, so after one failure the remaining
    // participants are still created; the other order would skip them.
    bool made = true;
    // The player comes first so that it heads the roster, and because InstantiateBot compares each
    // bot's team with the player's to mark team mates.
    for (std::size_t i = 0; i < start.users.size(); ++i)
        if (start.users[i].id == local)
            made = InstantiatePlayer(spawnIndex[i], map, start.users[i]).has_value() && made;
    for (std::size_t i = 0; i < start.users.size(); ++i) {
        Rival& rival = start.users[i];
        if (rival.id == local)
            continue;
        // A participant without the ai flag is a rival. A bot is localAI on the host's client and
        // remoteAI on the others: with host 7, user 7 sees it as localAI and user 9 as remoteAI.
        PlayerTypes type = PlayerTypes::rival;
        if (rival.ai)
            type = local == start.host ? PlayerTypes::localAI : PlayerTypes::remoteAI;
        // A remoteAI counts as well, since that type is given only when another user is the host.
        if (type != PlayerTypes::localAI && transport_)
            transport_->IsRivalExists = true;
        made = InstantiateBot(spawnIndex[i], rival, map, type).has_value() && made;
    }
    return made;
}

PvPCharacterStateMachine* PvPCombatController::Spawn(const engine::Prefab& prefab,
                                                     const engine::Vector3& position, int team) {
    // The quaternion takes w first, so this is no rotation. Team 2 is turned half a circle about
    // the vertical axis and faces the opposite way.
    engine::Quaternion rotation(1, 0, 0, 0);
    if (team == 2)
        rotation = glm::angleAxis(glm::pi<float>(), engine::Vector3(0, 1, 0));
    engine::GameObject& object = engine::Instantiate(prefab, position, rotation, &transform());
    auto* character = object.GetComponent<PvPCharacterStateMachine>();
    if (!character) {
        engine::Log::Error("Character template without a battle character: " + prefab.name);
        // Removes the object just made, so a template without a character leaves nothing behind,
        // and the caller gets null.
        engine::Destroy(&object);
    }
    return character;
}

std::optional<engine::Vector3> PvPCombatController::InstantiatePlayer(int spawnIndex, MapBase& map,
                                                                      Rival& rival) {
    engine::Transform* point = map.GetIndexedSpawnPoint(rival.team, spawnIndex);
    auto glimmet = GlimmetTemplate(PlayerAssetCode(rival));
    // Both are checked before Spawn, so a failure here leaves no half-made player in the scene.
    if (!point || !glimmet)
        return std::nullopt;
    const engine::Vector3 position = point->position();
    auto* character = Spawn(PlayerTemplate, position, rival.team);
    auto* player = character ? character->GetType<PvPPlayerStateMachine>() : nullptr;
    if (!player) {
        engine::Log::Error("The player template makes no local player's character");
        return std::nullopt;
    }
    // Without user data the player gets fixed test values. Otherwise the username is shown only
    // once the stored setting says it was changed and the profile is loaded; until then the name
    // is "Player".
    if (!userDataService_) {
        player->Id = 1;
        rival.name = "Test Player";
    } else {
        player->Id = LocalUserId();
        const auto& profile = userDataService_->userData.profileData;
        const bool named = UsernameShown() && profile && profile->user;
        rival.name = named ? profile->user->username : "Player";
    }
    player->Team = rival.team;
    player->PlayerType = PlayerTypes::player;
    // Must be set before Register, which compares the character with it to mark the local player
    // in the log.
    InstantiatedPlayer = player;
    player->InitializeWithGlimmet(*glimmet, rival);
    if (auto* health = player->HealthController())
        health->Init(*player, false, false);
    Register(player->Id, *player);
    return position;
}

void PvPCombatController::Register(int id, PvPCharacterStateMachine& character) {
    AllPlayers.Add(id, &character);
    const bool local = &character == InstantiatedPlayer.Get();
    engine::Log::Info("User " + std::to_string(id) + " plays " + character.LogName() + ", team " +
                      std::to_string(character.Team) + (local ? " (you)" : ""));
}

std::string PvPCombatController::BotName() const {
    if (!userDataService_)
        return "Test AI";
    return RandomNameGenerator ? RandomNameGenerator->GetRandomName() : std::string("Bot");
}

std::optional<engine::Vector3> PvPCombatController::InstantiateBot(int spawnIndex, Rival& rival,
                                                                   MapBase& map, PlayerTypes type) {
    // An index of -1 asks for a random point of the team. CreateCharacters counts from 0 and so
    // always asks for a fixed one.
    engine::Transform* point = spawnIndex == -1 ? map.GetRandomSpawnPoint(rival.team)
                                                : map.GetIndexedSpawnPoint(rival.team, spawnIndex);
    auto glimmet = GlimmetTemplate(ParticipantAssetCode(rival));
    if (!point || !glimmet)
        return std::nullopt;
    const engine::Vector3 position = point->position();
    const engine::Prefab& prefab =
        type == PlayerTypes::localML ? LearningAgentTemplate : BotTemplate;
    auto* character = Spawn(prefab, position, rival.team);
    if (!character)
        return std::nullopt;
    rival.name = BotName();
    character->PlayerType = type;
    character->Id = rival.id;
    character->Team = rival.team;
    character->InitializeWithGlimmet(*glimmet, rival);
    character->ChangeTypeText(TypeName(type));
    if (auto* health = character->HealthController())
        health->Init(*character, false, false);
    const auto* player = InstantiatedPlayer.Get();
    // Team 0 means no team, so two characters on team 0 are not team mates, while two on team 1
    // are. Without a spawned player no bot is marked.
    if (player && rival.team != 0 && rival.team == player->Team)
        if (auto* bot = Bot(*character))
            bot->ShowAsTeamMate(kTeamMateCircle, player->Team);
    Register(rival.id, *character);
    return position;
}

// Makes a bot at a given position instead of a spawn point and puts it in the roster under the
// rival's id, taking the place of a character already there. Spawn gets team 0, so the bot is not
// turned.
PvPCharacterStateMachine* PvPCombatController::InstantiateContagionBot(
    const engine::Vector3& position, Rival& rival, PlayerTypes type) {
    auto glimmet = GlimmetTemplate(ParticipantAssetCode(rival));
    if (!glimmet || !BotTemplate.build) {
        engine::Log::Error("No contagion bot for user " + std::to_string(rival.id));
        return nullptr;
    }
    auto* character = Spawn(BotTemplate, position, 0);
    if (!character)
        return nullptr;
    rival.name = BotName();
    character->InitializeWithGlimmet(*glimmet, rival);
    character->Id = rival.id;
    character->ChangeTypeText("contagion");
    character->PlayerType = type;
    engine::Log::Info("CONTAGION User no = " + std::to_string(rival.id) +
                      " playerType = " + TypeName(type));
    if (auto* health = character->HealthController())
        health->Init(*character, false, false);
    // Looked up before Register, which overwrites the entry; afterwards the roster would no longer
    // lead to the old character and its object would stay in the scene. The new bot keeps the old
    // one's place in the order.
    if (auto* replaced = AllPlayers.Find(rival.id))
        engine::Destroy(&replaced->gameObject());
    Register(rival.id, *character);
    return character;
}

void PvPCombatController::OnFreezeBattleStateChanged(bool frozen) {
    IsBattleFrozen = frozen;
    engine::Log::Info(frozen ? "Freeze" : "Unfreeze");
}

void PvPCombatController::OnGlimmetDead(GlimmetDeathInfo info) {
    auto* dead = info.DeadGlimmet.Get();
    if (!dead)
        return;
    auto* killer = info.KillerGlimmet.Get();
    GlimmetDeathMessage kill;
    kill.victim = dead->Id;
    // A character that dies by its own hand is sent with the same id as victim and killer.
    kill.killer = killer ? killer->Id : kNoKiller;
    // A death without a damage dealer names the dead character itself and credits nothing.
    if (killer && killer != dead && killer->CombatController)
        killer->CombatController->IncreaseKillStreak();
    if (dead->CombatController)
        dead->CombatController->ResetKillStreak();
    if (transport_)
        transport_->Send(Json::Serialize(kill));
    auto* analytics = service_ ? service_->AnalyticsController.Get() : nullptr;
    if (analytics)
        analytics->SendGlimmetDeathAnalytics(
            dead == InstantiatedPlayer.Get(), PvPAnalyticsController::GlimmetName(dead),
            PvPAnalyticsController::GlimmetName(killer), dead->transform().position());
}

void PvPCombatController::SetBotType(PvPCharacterStateMachine& character, PlayerTypes type) {
    character.PlayerType = type;
    character.ChangeTypeText(TypeName(type));
}

// When the local player becomes the host, its remoteAI bots turn into localAI and start deciding;
// otherwise localAI bots turn into remoteAI. For player 7, a new host 7 takes the first path and a
// new host 9 the second. Without a spawned player the second path applies. Rivals and the player
// keep their type.
void PvPCombatController::HostChange(int newHostId) {
    const auto* player = InstantiatedPlayer.Get();
    const bool becomesHost = player && player->Id == newHostId;
    const PlayerTypes from = becomesHost ? PlayerTypes::remoteAI : PlayerTypes::localAI;
    const PlayerTypes to = becomesHost ? PlayerTypes::localAI : PlayerTypes::remoteAI;
    for (const auto& [id, ref] : AllPlayers) {
        auto* character = ref.Get();
        if (!character || character->PlayerType != from)
            continue;
        SetBotType(*character, to);
        if (auto* bot = Bot(*character))
            becomesHost ? bot->MakeDecision() : bot->ClaimCharacterControl();
    }
    // ChangeDisconnectedRivalsToAI compares the player's id with this value, so it has to follow
    // each change of host.
    HostUserId = newHostId;
    engine::Log::Error("new host = " + std::to_string(newHostId));
}

// Turns a living character into a bot: localAI that starts deciding when this client is the host,
// remoteAI otherwise. If the host itself left and HostChange comes later, the character is
// remoteAI at first and HostChange makes it localAI on the new host. Dead characters keep their
// type.
void PvPCombatController::ChangeDisconnectedRivalsToAI(PvPCharacterStateMachine& character) {
    if (character.IsDead)
        return;
    const auto* player = InstantiatedPlayer.Get();
    if (player && player->Id == HostUserId) {
        SetBotType(character, PlayerTypes::localAI);
        if (auto* bot = Bot(character)) {
            bot->ClaimCharacterControl();
            bot->MakeDecision();
        }
        return;
    }
    SetBotType(character, PlayerTypes::remoteAI);
}

// Brings the local characters in line with the last health and position in the room info. Entries
// without a score, user or last data, and users who are not in the roster, are skipped.
void PvPCombatController::UpdateGlimmetsKillData(const RoomInfoCommand& roomInfo) {
    if (!roomInfo.info)
        return;
    for (const ScoreInfo& entry : *roomInfo.info) {
        if (!entry.score || !entry.score->user || !entry.ls)
            continue;
        auto* character = AllPlayers.Find(entry.score->user->id);
        if (!character)
            continue;
        const LastData& last = *entry.ls;
        const bool isPlayer = character == InstantiatedPlayer.Get();
        if (last.hp <= 0) {
            if (!character->IsDead)
                character->InstantKill();
            // Goes through the event rather than setting IsBattleFrozen, so the other subscribers
            // learn of it too. It fires again for each room info that still lists the player with
            // no health.
            if (isPlayer && freezeBattleEvent_)
                freezeBattleEvent_->Fire(true);
            continue;
        }
        if (auto* health = character->HealthController())
            health->UpdateHealth(last.hp, true, false);
        engine::Vector3 position = character->transform().position();
        // The message's y is the scene's z, and height is ignored. From x 2, z 5, a target of 4, 6
        // is about 2.2 away and leaves the character in place, while 5, 9 is 5 away and moves it.
        if (std::hypot(position.x - last.x, position.z - last.y) < kTeleportDistance)
            continue;
        engine::Log::Error("Teleport to new location");
        // Only the local player has its CharacterController switched off around the position
        // change. The two calls must stay paired, or the player would be left with it disabled.
        auto* body = isPlayer ? InstantiatedPlayer->CharacterController.Get() : nullptr;
        if (body)
            body->SetEnabled(false);
        character->transform().SetPosition({last.x, position.y, last.y});
        if (body)
            body->SetEnabled(true);
    }
}

}  // namespace Glimmets::PvP
