#pragma once

#include <cstdint>
#include <memory>

#include "battle/sync/BattleDatagramLink.h"
#include "battle/sync/PingMonitor.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TextLabel.h"
#include "online/protocol/Datagrams.h"

namespace Glimmets {
class FreezeBattleEvent;
class SocketConnectedEvent;
class SocketConnectionService;
class SocketDisconnectedEvent;
class SocketMessageReceivedEvent;
class SocketReconnectedEvent;
class UdpMessageReceivedEvent;
}  // namespace Glimmets

namespace Glimmets::PvP {

class PvPCharacterStateMachine;
class PvPCombatController;
class PvPControllerService;
class SyncInbox;

// The in-battle sync: the positions of the characters this client owns (user-info datagrams),
// the health and skill datagrams the characters ask for, a ping every second, the host's and
// the rivals' silence watched and claimed, the battle server's messages applied to the roster,
// and the restore after a reconnection. Every datagram and message is read on its receiving
// thread by the inbox and handled here on the main thread; the timers are looping delayed calls
// owned by this component. Leaving the battle scene closes the connection.
class PvpSocketController : public engine::Behaviour {
public:
    static constexpr float kInfoIntervalWithRivals = 0.05f;
    static constexpr float kInfoIntervalWithoutRivals = 2.0f;
    static constexpr float kPingInterval = 1.0f;
    static constexpr float kClaimHostInterval = 1.0f;
    static constexpr float kClaimControlInterval = 2.0f;
    static constexpr std::int64_t kHostSilenceMs = 2500;
    static constexpr std::int64_t kRivalSilenceMs = 7500;

    // The first gain message is handed to these on the main thread (the match flow adds itself).
    engine::ListenerList<const UserGainCommand&> OnGainMessageReceived;
    engine::ListenerList<const ScoreboardCommand&> OnScoreboardReceived;

    // Editor references; each may be missing.
    engine::Ref<PvPCombatController> _pvpCombatController;
    engine::Ref<engine::GameObject> _disconnectedPanel;
    engine::Ref<engine::TextLabel> _pingText;
    engine::Ref<engine::GameObject> _pingImage;

    // Looks up the transport (its datagram link too) and the events, and subscribes.
    void Awake() override;
    // The first-connection routine.
    void Start() override;
    void OnApplicationPause(bool paused) override;
    // Stops the timers, unsubscribes and closes the connection.
    void OnDestroy() override;

    // Replaces the link (tests install a fake); null applies health reports at once.
    void SetLink(std::shared_ptr<BattleDatagramLink> link) { link_ = std::move(link); }

    // The local player's user id equals the battle's current host id.
    bool AmIHost() const;
    // One skill datagram: the x and z of both points.
    void SendSkillInfoUDP(int playerId, int skillIndex, const engine::Vector3& startPos,
                          const engine::Vector3& targetPos);
    // One health datagram with the character's has-rage flag.
    void SendUserHealthUDP(int playerId, float health);
    // An echoed health datagram, on the main thread: the character's health takes the value and
    // its hit in flight is over. Unknown users are ignored.
    void ApplyUserHealth(const UserHealthCommand& command);
    // Sends the scoreboard request "sb".
    void RequestScoreboard();

    // Listeners of the freeze and the connection events, on the main thread.
    void OnFreezeBattleEvent(bool frozen);
    // A reconnection (or a return from pause): asks for the room's state with "ri" and says
    // hello on UDP again.
    void OnSocketReconnected(bool reconnected);
    // The connection was lost: the battle freezes and the disconnected panel shows.
    void OnSocketDisconnected(bool disconnected);

    // The periodic timers; each start replaces the running one of its kind.
    void StartInfoSender(float interval);
    void StopInfoSender();
    void StartPingCheck();
    void StopPingCheck();
    void StartCheckClaimHost();
    void StopCheckClaimHost();
    void StartCheckClaimControl();
    void StopCheckClaimControl();
    // The interval of each running timer, 0 while it is off.
    float InfoSenderInterval() const;
    bool IsPingCheckRunning() const { return _pingCheck.IsActive(); }
    bool IsCheckClaimHostRunning() const { return _claimHostCheck.IsActive(); }
    bool IsCheckClaimControlRunning() const { return _rivalsDisconnectCheck.IsActive(); }

    // One tick of each timer.
    void sendUserInfo();
    void sendUserInfoUDP(const PvPCharacterStateMachine& character);
    void sendPing();
    void SendClaimHostUDP();
    void SendClaimControlUDP(int rivalId);
    void CheckHostClaim();
    void CheckAnyRivalDisconnect();

    // What the inbox hands over, on the main thread.
    void PingMessageReceived(std::int64_t pingTime, std::int64_t receivedAtUnixMs);
    void OnUserInfo(UserInfoCommand info, std::int64_t receivedAtMs);
    void OnSkillInfo(SkillInfoCommand skill);
    void OnControlGranted(int rivalId);
    void OnScoreboard(const ScoreboardCommand& scoreboard);
    void OnEndGameMessage();
    void OnPresence(const PresenceInfoCommand& presence);
    void OnGain(const UserGainCommand& gain);
    void OnRoomInfo(const RoomInfoCommand& roomInfo);
    void OnHostMessage(int newHostId);
    void OnKillMessage(const GlimmetDeathMessage& kill);

    // Sends the gains request "g".
    void OnSendGainUserInfoReconnect();
    // The mode's own restore after a reconnection; false when the battle stays frozen.
    bool UpdateGameDataAfterReconnectionByGameMode(const RoomInfoCommand& roomInfo);

    const PingMonitor& Ping() const { return ping_; }

private:
    PvPControllerService* Service() const;
    PvPCombatController* Roster() const;
    PvPCharacterStateMachine* Character(int userId, const char* what) const;
    int LocalPlayerId() const;
    bool HasRage(int playerId) const;
    void SendUDP(const Datagrams::Bytes& bytes);
    bool SendMessage(const std::string& message);
    engine::Tween Repeat(float interval, void (PvpSocketController::*tick)());
    // The local player's character as the host's bots are driven elsewhere: a rival again
    // (below the bot ids) or a remote bot, released by the decision maker.
    void ReleaseLocalBot(PvPCharacterStateMachine& character, bool toRival);
    void SetDisconnectedPanel(bool shown);
    void FireFreeze(bool frozen);
    void Subscribe();
    void Unsubscribe();
    engine::Routine WaitForFirstConnection();
    void LogLocalPosition(const char* prefix) const;

    std::shared_ptr<BattleDatagramLink> link_;
    std::shared_ptr<SyncInbox> inbox_;
    engine::Ref<SocketConnectionService> transport_;
    engine::Ref<FreezeBattleEvent> freezeBattleEvent_;
    engine::Ref<SocketConnectedEvent> socketConnectedEvent_;
    engine::Ref<SocketDisconnectedEvent> socketDisconnectedEvent_;
    engine::Ref<SocketMessageReceivedEvent> socketMessageReceivedEvent_;
    engine::Ref<SocketReconnectedEvent> socketReconnectedEvent_;
    engine::Ref<UdpMessageReceivedEvent> udpMessageReceivedEvent_;
    engine::ListenerToken messageToken_ = 0;
    engine::ListenerToken datagramToken_ = 0;
    engine::ListenerToken connectedToken_ = 0;
    engine::ListenerToken disconnectedToken_ = 0;
    engine::ListenerToken reconnectedToken_ = 0;
    engine::ListenerToken freezeToken_ = 0;

    bool _isSocketInitialized = false;
    engine::Tween _infoSender;
    engine::Tween _pingCheck;
    engine::Tween _claimHostCheck;
    engine::Tween _rivalsDisconnectCheck;
    float infoInterval_ = 0;
    PingMonitor ping_;
};

}  // namespace Glimmets::PvP
