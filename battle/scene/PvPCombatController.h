#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/scene/PlayerRoster.h"
#include "engine/Behaviour.h"
#include "engine/ListenerList.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Glimmets {
class FreezeBattleEvent;
class SocketConnectionService;
class UserDataService;
struct RoomInfoCommand;
struct Rival;
struct StartCommand;
namespace PvP::Data {
class GlimmetDataService;
}
}  // namespace Glimmets

namespace Glimmets::PvP {

class GlimmetDeadEvent;
class MapBase;
class PvPControllerService;
class PvPPlayerStateMachine;
class RandomNameGenerator;
struct GlimmetDeathInfo;

// The battle roster: every character by user id (insertion order, the local player first), the
// local player, the host's user id and the frozen flag. It creates the characters from the
// start message, sends the kill message of every death, changes the host, hands silent rivals
// to the bots and restores deaths, health and positions after a reconnection. It owns the
// characters it creates (they are its children). Main thread only.
class PvPCombatController : public engine::Behaviour {
public:
    using PlayerTypes = PvPCharacterStateMachine::PlayerTypes;

    PlayerRoster AllPlayers;
    engine::Ref<PvPPlayerStateMachine> InstantiatedPlayer;
    int HostUserId = 0;
    bool IsBattleFrozen = false;
    // Editor flag: bots may evolve (and then never use their third skill).
    bool IsEvolveActive = false;
    // Where the skills' attack effects are made.
    engine::Ref<engine::Transform> SkillParent;
    engine::Ref<PvP::RandomNameGenerator> RandomNameGenerator;
    // Editor: the local player's template, every other character's, and the learning agent's.
    engine::Prefab PlayerTemplate;
    engine::Prefab BotTemplate;
    engine::Prefab LearningAgentTemplate;

    const engine::Prefab& BotPrefab() const { return BotTemplate; }

    // Looks up the services and events and subscribes the death and freeze listeners.
    void Init();
    void Dispose();
    void OnDestroy() override { Dispose(); }

    // The local user's id: the signed-in user's, or 1 without user data (test scenes).
    int LocalUserId() const;
    // Why the start message cannot be set up on this map, or none when it can.
    std::optional<std::string> CheckStartCommand(const StartCommand& start,
                                                 const MapBase* map) const;
    // Every character of a checked start message; false (logged) when it is refused.
    bool CreateCharacters(StartCommand& start, MapBase& map);
    // Each returns the spawn position; none when the character could not be made.
    std::optional<engine::Vector3> InstantiatePlayer(int spawnIndex, MapBase& map, Rival& rival);
    // spawnIndex -1 picks a random point of the team's list.
    std::optional<engine::Vector3> InstantiateBot(int spawnIndex, Rival& rival, MapBase& map,
                                                  PlayerTypes type);
    // A replacement bot of the Contagion rules, registered in AllPlayers in the place of the
    // participant's character, which is destroyed; null (nothing replaced) when it could not be
    // made.
    PvPCharacterStateMachine* InstantiateContagionBot(const engine::Vector3& position, Rival& rival,
                                                      PlayerTypes type);

    void OnFreezeBattleStateChanged(bool frozen);
    void OnGlimmetDead(GlimmetDeathInfo info);
    void HostChange(int newHostId);
    void ChangeDisconnectedRivalsToAI(PvPCharacterStateMachine& character);
    void UpdateGlimmetsKillData(const RoomInfoCommand& roomInfo);

private:
    // The creature template of an asset code, or null.
    std::shared_ptr<const engine::Prefab> GlimmetTemplate(const std::string& assetCode) const;
    // The local player's creature: the one taken into battle, else the participant's own.
    std::string PlayerAssetCode(const Rival& rival) const;
    PvPCharacterStateMachine* Spawn(const engine::Prefab& prefab, const engine::Vector3& position,
                                    int team);
    // Adds the character to AllPlayers and logs who plays it: "User N plays Name (Creature),
    // team T", with " (you)" for the local player.
    void Register(int id, PvPCharacterStateMachine& character);
    std::string BotName() const;
    void SetBotType(PvPCharacterStateMachine& character, PlayerTypes type);
    bool UsernameShown() const;

    engine::Ref<PvPControllerService> service_;
    engine::Ref<SocketConnectionService> transport_;
    engine::Ref<UserDataService> userDataService_;
    engine::Ref<Data::GlimmetDataService> glimmetDataService_;
    engine::Ref<FreezeBattleEvent> freezeBattleEvent_;
    engine::Ref<GlimmetDeadEvent> glimmetDeadEvent_;
    engine::ListenerToken freezeToken_ = 0;
    engine::ListenerToken deadToken_ = 0;
};

}  // namespace Glimmets::PvP
