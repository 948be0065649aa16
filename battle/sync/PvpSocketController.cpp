/*
 * Links the local battle to the room: timers send poses, pings and claims, while incoming messages
 * are given to SyncInbox and handlers such as OnUserInfo apply their content to the roster. The
 * roster is the shared state: the host id, each character's PlayerType and the frozen flag decide
 * who sends what and which checks run. The freeze event is the main switch, since freezing stops
 * all four timers and unfreezing restarts those of the current role. The host watches for silent
 * rivals, any other client for a silent host. After a lost connection the battle stays frozen
 * until OnRoomInfo has restored it.
 */
#include "battle/sync/PvpSocketController.h"

#include <string>

#include "battle/arena/MapBase.h"
#include "battle/characters/PvPCharacterStateMachine.h"
#include "battle/characters/PvPGlimmetController.h"
#include "battle/characters/animation/PvPCharacterAnimationController.h"
#include "battle/characters/combat/PvPCharacterCombatController.h"
#include "battle/characters/health/PvPCharacterHealthController.h"
#include "battle/characters/player/PvPPlayerStateMachine.h"
#include "battle/characters/rage/PvpCharacterRageController.h"
#include "battle/flow/PvPModeController.h"
#include "battle/interfaces/IBotControl.h"
#include "battle/interfaces/IModeRules.h"
#include "battle/interfaces/Skill.h"
#include "battle/log/PvPAnalyticsController.h"
#include "battle/scene/PvPCombatController.h"
#include "battle/scene/PvPControllerService.h"
#include "battle/sync/PeerInput.h"
#include "battle/sync/SyncInbox.h"
#include "battle/sync/TransportDatagramLink.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/routine/FrameWait.h"
#include "engine/tween/Tweens.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/services/ServiceLocator.h"
#include "online/data/PvpPersistentSceneData.h"
#include "online/protocol/Json.h"
#include "online/transport/SocketConnectionService.h"
#include "online/transport/TransportEvents.h"

namespace Glimmets::PvP {
namespace {

using PlayerTypes = PvPCharacterStateMachine::PlayerTypes;

// Splits the ids for OnUserInfo: a released character with an id below this becomes a rival, one
// from here upward a remoteAI.
constexpr int kFirstBotId = 1000000000;

std::string Position(const engine::Vector3& p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) +
           ")";
}

// Does nothing when a link of the chain is absent, so a character without a creature or an action
// layer can still be released.
void StopActionLayer(PvPCharacterStateMachine& character) {
    auto* glimmet = character.GlimmetController.Get();
    auto* animation = glimmet ? glimmet->AnimationController.Get() : nullptr;
    if (animation && animation->AnimationPlayer && animation->ActionLayer)
        animation->ActionLayer->Stop();
}

}  // namespace

void PvpSocketController::Awake() {
    auto* locator = ServiceLocator::Instance();
    if (!locator)
        return;
    transport_ = locator->Get<SocketConnectionService>();
    // Without a transport link_ stays null: SendUDP then drops its bytes and SendUserHealthUDP
    // applies the health locally.
    if (transport_)
        link_ = std::make_shared<TransportDatagramLink>(*transport_);
    freezeBattleEvent_ = locator->Get<FreezeBattleEvent>();
    socketConnectedEvent_ = locator->Get<SocketConnectedEvent>();
    socketDisconnectedEvent_ = locator->Get<SocketDisconnectedEvent>();
    socketMessageReceivedEvent_ = locator->Get<SocketMessageReceivedEvent>();
    socketReconnectedEvent_ = locator->Get<SocketReconnectedEvent>();
    udpMessageReceivedEvent_ = locator->Get<UdpMessageReceivedEvent>();
    // Must exist before Subscribe, which copies the pointer into its listeners.
    inbox_ = std::make_shared<SyncInbox>(*this, engine::Engine::Current().mainThread());
    Subscribe();
}

void PvpSocketController::Subscribe() {
    // The network listeners hold the inbox itself rather than this controller, so the inbox lives
    // at least as long as they do. The disconnect and freeze listeners call the controller
    // directly.
    std::shared_ptr<SyncInbox> inbox = inbox_;
    if (socketDisconnectedEvent_)
        disconnectedToken_ = socketDisconnectedEvent_->Subscribe(
            [this](bool lost) { OnSocketDisconnected(lost); }, this);
    if (socketReconnectedEvent_)
        reconnectedToken_ =
            socketReconnectedEvent_->Subscribe([inbox](bool) { inbox->OnSocketConnected(); }, this);
    if (socketMessageReceivedEvent_)
        messageToken_ = socketMessageReceivedEvent_->Subscribe(
            [inbox](std::string message) { inbox->OnMessageReceived(message); }, this);
    if (freezeBattleEvent_)
        freezeToken_ = freezeBattleEvent_->Subscribe(
            [this](bool frozen) { OnFreezeBattleEvent(frozen); }, this);
    if (udpMessageReceivedEvent_)
        datagramToken_ = udpMessageReceivedEvent_->Subscribe(
            [inbox](std::vector<std::uint8_t> datagram) { inbox->OnUdpMessageReceived(datagram); },
            this);
}

void PvpSocketController::Unsubscribe() {
    if (socketDisconnectedEvent_)
        socketDisconnectedEvent_->UnSubscribe(disconnectedToken_);
    if (socketReconnectedEvent_)
        socketReconnectedEvent_->UnSubscribe(reconnectedToken_);
    if (socketMessageReceivedEvent_)
        socketMessageReceivedEvent_->UnSubscribe(messageToken_);
    if (freezeBattleEvent_)
        freezeBattleEvent_->UnSubscribe(freezeToken_);
    if (udpMessageReceivedEvent_)
        udpMessageReceivedEvent_->UnSubscribe(datagramToken_);
    if (socketConnectedEvent_)
        socketConnectedEvent_->UnSubscribe(connectedToken_);
}

void PvpSocketController::Start() {
    if (transport_)
        StartRoutine(WaitForFirstConnection());
}

engine::Routine PvpSocketController::WaitForFirstConnection() {
    co_await engine::WaitUntil(
        [this] { return transport_ && transport_->State() == SocketState::Connected; });
    SetDisconnectedPanel(false);
    _isSocketInitialized = true;
    if (socketConnectedEvent_) {
        // Subscribed only after the first connection; connections reported from here on reach the
        // inbox in the same way as the reconnected event does.
        std::shared_ptr<SyncInbox> inbox = inbox_;
        connectedToken_ = socketConnectedEvent_->Subscribe(
            [inbox](SocketRoomInfo) { inbox->OnSocketConnected(); }, this);
    }
}

void PvpSocketController::OnDestroy() {
    // Timers and listeners go before the transport is disconnected, so a disconnect event raised
    // by that last call would not come back to OnSocketDisconnected and freeze the battle.
    StopCheckClaimHost();
    StopInfoSender();
    StopPingCheck();
    StopCheckClaimControl();
    Unsubscribe();
    if (transport_)
        transport_->Disconnect();
}

PvPControllerService* PvpSocketController::Service() const {
    auto* locator = ServiceLocator::Instance();
    return locator ? locator->Get<PvPControllerService>() : nullptr;
}

PvPCombatController* PvpSocketController::Roster() const {
    // A roster set on this component wins over the service's.
    if (_pvpCombatController)
        return _pvpCombatController.Get();
    auto* service = Service();
    return service ? service->CombatController.Get() : nullptr;
}

int PvpSocketController::LocalPlayerId() const {
    auto* roster = Roster();
    auto* player = roster ? roster->InstantiatedPlayer.Get() : nullptr;
    // 0 stands for no local player; host and control claims would then carry it as the sender.
    return player ? player->Id : 0;
}

// Common lookup of the handlers, where what names the message in the log line and null means that
// the message is dropped. ApplyUserHealth does its own lookup and ignores an unknown user without
// logging.
PvPCharacterStateMachine* PvpSocketController::Character(int userId, const char* what) const {
    auto* roster = Roster();
    auto* character = roster ? roster->AllPlayers.Find(userId) : nullptr;
    if (!character)
        engine::Log::Error(std::string(what) + " dropped: no character of user " +
                           std::to_string(userId));
    return character;
}

bool PvpSocketController::AmIHost() const {
    auto* roster = Roster();
    auto* player = roster ? roster->InstantiatedPlayer.Get() : nullptr;
    // False without a local player, whatever HostUserId holds.
    return player && player->Id == roster->HostUserId;
}

bool PvpSocketController::HasRage(int playerId) const {
    auto* roster = Roster();
    auto* character = roster ? roster->AllPlayers.Find(playerId) : nullptr;
    return character && character->RageController && character->RageController->HasRage;
}

void PvpSocketController::SendUDP(const Datagrams::Bytes& bytes) {
    if (link_)
        link_->SendUDP(bytes);
}

bool PvpSocketController::SendMessage(const std::string& message) {
    return transport_ && transport_->Send(message);
}

void PvpSocketController::SendSkillInfoUDP(int playerId, int skillIndex,
                                           const engine::Vector3& startPos,
                                           const engine::Vector3& targetPos) {
    // Unlike health, a skill has no local fallback: without a link nothing happens here.
    if (!link_)
        return;
    SkillInfoCommand skill;
    skill.u = playerId;
    skill.r = link_->RoomId();
    skill.skillIndex = skillIndex;
    skill.startPosX = startPos.x;
    // Only ground coordinates are sent; the heights of both points are dropped.
    skill.startPosZ = startPos.z;
    skill.targetPosX = targetPos.x;
    skill.targetPosZ = targetPos.z;
    SendUDP(Datagrams::Encode(skill));
}

void PvpSocketController::SendUserHealthUDP(int playerId, float health) {
    UserHealthCommand command;
    command.u = playerId;
    command.hp = health;
    command.hr = HasRage(playerId);
    // Without a link the command skips the network, so damage still takes effect in a scene that
    // has no transport.
    if (!link_) {
        ApplyUserHealth(command);
        return;
    }
    command.r = link_->RoomId();
    SendUDP(Datagrams::Encode(command));
}

void PvpSocketController::ApplyUserHealth(const UserHealthCommand& command) {
    auto* roster = Roster();
    auto* character = roster ? roster->AllPlayers.Find(command.u) : nullptr;
    if (!character || !character->CombatController)
        return;
    auto& combat = *character->CombatController;
    // Health from before this client's revive is not applied; it still answers a hit in flight.
    auto* health = combat.CharacterHealthController.Get();
    if (health && !combat.AwaitingOwnerRevive)
        health->UpdateHealth(command.hp, command.hr, false);
    combat.IsTakingDamage = false;
}

void PvpSocketController::RequestScoreboard() {
    SocketCommand request;
    request.c = MessageIdentifiers::PvPScoreBoard;
    SendMessage(Json::Serialize(request));
}

// Freeze, connection and pause ---------------------------------------------------------------

void PvpSocketController::OnFreezeBattleEvent(bool frozen) {
    // Freezing ends all four timers. Unfreezing brings back the sender and the ping, plus one
    // claim check chosen by role; with no rivals in the room neither claim check is started.
    StopInfoSender();
    StopPingCheck();
    if (frozen) {
        StopCheckClaimHost();
        StopCheckClaimControl();
        return;
    }
    if (transport_ && transport_->IsRivalExists) {
        StartInfoSender(kInfoIntervalWithRivals);
        engine::Log::Info("Rival(s) are in the room");
        if (AmIHost()) {
            engine::Log::Error("Yes I am Host");
            StartCheckClaimControl();
        } else {
            StartCheckClaimHost();
        }
    } else {
        StartInfoSender(kInfoIntervalWithoutRivals);
        engine::Log::Info("No rivals in the room, no UserInfo messages will be send.");
    }
    // The hello first: the battle server drops datagrams from an address it cannot place yet.
    if (transport_)
        transport_->StartListeningUDP();
    // Only the host does this, and for the whole roster rather than just its own bots, so the room
    // gets each character's health from one client.
    if (auto* roster = AmIHost() ? Roster() : nullptr)
        for (const auto& [id, ref] : roster->AllPlayers)
            if (auto* health = ref ? ref->HealthController() : nullptr)
                health->SendHealth();
}

void PvpSocketController::OnSocketDisconnected(bool) {
    // The ping and the rival check are left to the freeze fired below, whose handler stops them.
    StopCheckClaimHost();
    engine::Log::Error("Socket Disconnect Received");
    LogLocalPosition("Disconnected Position = ");
    StopInfoSender();
    FireFreeze(true);
    SetDisconnectedPanel(true);
}

void PvpSocketController::OnSocketReconnected(bool) {
    // Unfreezes nothing itself: that is left to OnRoomInfo, after the state of the room has been
    // applied.
    IdCommand reconnect;
    reconnect.c = MessageIdentifiers::PvPReconnect;
    reconnect.id = transport_ ? transport_->RoomId.load() : 0;
    SendMessage(Json::Serialize(reconnect));
    if (transport_)
        transport_->StartListeningUDP();
}

void PvpSocketController::OnApplicationPause(bool paused) {
    if (!paused) {
        // Coming back from a pause takes the same path as a reconnection, whether or not the
        // socket was lost.
        OnSocketReconnected(true);
        return;
    }
    StopInfoSender();
    StopPingCheck();
    // 0 is the value LocalPlayerId uses for no player. The real host is set again when OnRoomInfo
    // or OnHostMessage names it.
    if (auto* roster = Roster())
        roster->HostChange(0);
}

void PvpSocketController::FireFreeze(bool frozen) {
    if (freezeBattleEvent_)
        freezeBattleEvent_->Fire(frozen);
}

void PvpSocketController::SetDisconnectedPanel(bool shown) {
    if (_disconnectedPanel)
        _disconnectedPanel->SetActive(shown);
}

void PvpSocketController::LogLocalPosition(const char* prefix) const {
    auto* roster = Roster();
    auto* player = roster ? roster->InstantiatedPlayer.Get() : nullptr;
    engine::Log::Error(prefix + (player ? Position(player->transform().position()) : "none"));
}

// Timers ---------------------------------------------------------------------------------------

engine::Tween PvpSocketController::Repeat(float interval, void (PvpSocketController::*tick)()) {
    // The -1 makes the delayed call loop without end. The first tick comes after one interval, not
    // at once, and the returned handle is needed to stop it.
    return engine::Tweens::DelayedCall(*this, interval, [this, tick] { (this->*tick)(); })
        .SetLoops(-1);
}

void PvpSocketController::StartInfoSender(float interval) {
    // Kills the running tween first; otherwise its handle would be overwritten and it would go on
    // ticking beside the new one. The other Start methods follow the same pattern.
    StopInfoSender();
    _infoSender = Repeat(interval, &PvpSocketController::sendUserInfo);
    infoInterval_ = interval;
    // The ping starts with the sender but does not stop with it: StopInfoSender leaves it running,
    // so code that ends both must also call StopPingCheck.
    StartPingCheck();
}

void PvpSocketController::StopInfoSender() {
    _infoSender.Kill();
    infoInterval_ = 0;
}

float PvpSocketController::InfoSenderInterval() const {
    // The tween can also be ended from outside, as by the KillAll on loading the battle scene, so
    // infoInterval_ alone does not show that the sender runs.
    return _infoSender.IsActive() ? infoInterval_ : 0.0f;
}

void PvpSocketController::StartPingCheck() {
    StopPingCheck();
    _pingCheck = Repeat(kPingInterval, &PvpSocketController::sendPing);
}

void PvpSocketController::StopPingCheck() {
    _pingCheck.Kill();
}

void PvpSocketController::StartCheckClaimHost() {
    StopCheckClaimHost();
    _claimHostCheck = Repeat(kClaimHostInterval, &PvpSocketController::CheckHostClaim);
}

void PvpSocketController::StopCheckClaimHost() {
    _claimHostCheck.Kill();
}

void PvpSocketController::StartCheckClaimControl() {
    StopCheckClaimControl();
    _rivalsDisconnectCheck =
        Repeat(kClaimControlInterval, &PvpSocketController::CheckAnyRivalDisconnect);
}

void PvpSocketController::StopCheckClaimControl() {
    _rivalsDisconnectCheck.Kill();
}

// Senders --------------------------------------------------------------------------------------

void PvpSocketController::sendUserInfo() {
    if (!transport_ || transport_->State() != SocketState::Connected)
        return;
    auto* roster = Roster();
    if (!roster)
        return;
    // Poses are held back while a skill is in use, for the player here and for the bots below.
    if (auto* player = roster->InstantiatedPlayer.Get(); player && !player->IsUsingSkill)
        sendUserInfoUDP(*player);
    if (!AmIHost())
        return;
    // The host alone reports bots, and only those it runs itself; rivals and remoteAI characters
    // are left to their own clients.
    for (const auto& [id, ref] : roster->AllPlayers) {
        const auto* character = ref.Get();
        if (character && character->PlayerType == PlayerTypes::localAI && !character->IsUsingSkill)
            sendUserInfoUDP(*character);
    }
}

void PvpSocketController::sendUserInfoUDP(const PvPCharacterStateMachine& character) {
    const auto& pose = character.transform();
    const engine::Vector3 position = pose.position();
    const engine::Quaternion rotation = pose.rotation();
    UserInfoCommand info;
    info.u = character.Id;
    // Room 0 never leaves this client: without a link SendUDP drops the bytes.
    info.r = link_ ? link_->RoomId() : 0;
    info.x = position.x;
    // The datagram's y is the world z, which is also how ClampToMap reads it; the height is not
    // sent.
    info.y = position.z;
    info.rx = rotation.x;
    info.ry = rotation.y;
    info.rz = rotation.z;
    info.rw = rotation.w;
    info.dead = character.IsDead;
    // Speeds up to 0.01 count as standing still.
    info.isMoving = character.MovementVelocity > 0.01f;
    SendUDP(Datagrams::Encode(info));
}

void PvpSocketController::sendPing() {
    // Unix time, because PingMessageReceived subtracts it from a Unix arrival time; the steady
    // clock of the silence checks would not match.
    SendUDP(Datagrams::Encode(PingDatagram{engine::CurrentClock().UnixMilliseconds()}));
}

void PvpSocketController::SendClaimHostUDP() {
    // Only a request: HostUserId is left alone here and follows through HostChange when
    // OnHostMessage or OnRoomInfo names the host.
    SendUDP(Datagrams::Encode(HostClaimDatagram{LocalPlayerId(), link_ ? link_->RoomId() : 0}));
}

void PvpSocketController::SendClaimControlUDP(int rivalId) {
    SendUDP(Datagrams::Encode(
        ControlClaimDatagram{LocalPlayerId(), link_ ? link_->RoomId() : 0, rivalId}));
}

void PvpSocketController::CheckHostClaim() {
    const auto last = inbox_ ? inbox_->LastUserInfoTime() : std::nullopt;
    // Before the first user info there is no moment to measure the silence from, so no claim is
    // made.
    if (!last)
        return;
    // The steady clock is not moved by changes to the system time. The claim is repeated on each
    // tick for as long as the silence lasts.
    if (engine::CurrentClock().SteadyMilliseconds() - *last >= kHostSilenceMs)
        SendClaimHostUDP();
}

void PvpSocketController::CheckAnyRivalDisconnect() {
    // A client that is offline hears nobody, so silence then says nothing about the rivals.
    if (transport_ && transport_->State() == SocketState::Disconnected)
        return;
    auto* roster = Roster();
    if (!roster)
        return;
    const std::int64_t now = engine::CurrentClock().SteadyMilliseconds();
    for (const auto& [id, ref] : roster->AllPlayers) {
        const auto* character = ref.Get();
        if (!character || character->PlayerType != PlayerTypes::rival)
            continue;
        const auto* combat = character->CombatController.Get();
        const auto heard = combat ? combat->RivalLastMessageReceivedTime : std::nullopt;
        // A rival that has never been heard has no time and is claimed on the first tick. The
        // claim is repeated until the rival is heard again or its PlayerType changes.
        if (heard && now - *heard < kRivalSilenceMs)
            continue;
        engine::Log::Error("Kontrolü AL");
        SendClaimControlUDP(character->Id);
    }
}

// What arrives ---------------------------------------------------------------------------------

void PvpSocketController::PingMessageReceived(std::int64_t pingTime,
                                              std::int64_t receivedAtUnixMs) {
    // Sent at 1000 and received at 1120 gives 120 ms, which PingMonitor shows in yellow.
    const std::int64_t ping = receivedAtUnixMs - pingTime;
    const PingMonitor::Reading reading = ping_.Read(ping);
    if (_pingText) {
        _pingText->SetText(std::to_string(ping));
        _pingText->SetColor(reading.color);
    }
    if (_pingImage)
        _pingImage->SetActive(reading.showIcon);
    // A report is set only when the state changes, so analytics gets one entry per change rather
    // than one per ping.
    if (reading.report == PingMonitor::Report::none)
        return;
    auto* service = Service();
    if (auto* analytics = service ? service->AnalyticsController.Get() : nullptr)
        analytics->SendPingAnalytics(reading.report == PingMonitor::Report::highPing);
}

void PvpSocketController::ReleaseLocalBot(PvPCharacterStateMachine& character, bool toRival) {
    // Takes the character from the AI: the action layer stops first, so an attack begun by the bot
    // does not play on under the new owner. The new PlayerType also ends its reports from here, as
    // sendUserInfo covers only localAI bots.
    StopActionLayer(character);
    character.PlayerType = toRival ? PlayerTypes::rival : PlayerTypes::remoteAI;
    character.ChangeTypeText(toRival ? "rival" : "remoteAI");
    if (auto* bot = character.GetType<IBotControl>())
        bot->ClaimCharacterControl();
}

void PvpSocketController::OnUserInfo(UserInfoCommand info, std::int64_t receivedAtMs) {
    auto* character = Character(info.u, "User-info datagram");
    if (!character)
        return;
    // Checked before anything changes: a dropped datagram neither releases a bot nor renews the
    // last-heard time, so a rival that sends only such rotations still counts as silent.
    if (!PeerInput::HasUsableRotation(info)) {
        engine::Log::Error("User-info datagram dropped: the rotation of user " +
                           std::to_string(info.u) + " cannot be normalised");
        return;
    }
    PeerInput::ClampToMap(info, PvpPersistentSceneData::CurrentMap.Get());
    // A pose received for a bot run here means that another client controls it, so the bot is
    // released before the pose is applied. User 42 becomes a rival, user 1000000007 a remoteAI.
    if (character->PlayerType == PlayerTypes::localAI)
        ReleaseLocalBot(*character, info.u < kFirstBotId);
    if (auto* combat = character->CombatController.Get()) {
        combat->ProcessUserInfo(info);
        // Must be steady-clock milliseconds, since CheckAnyRivalDisconnect subtracts it from the
        // steady time. Using the arrival time keeps a delay before this call from making the rival
        // seem more recent.
        combat->RivalLastMessageReceivedTime = receivedAtMs;
        combat->OwnerReportsDead = info.dead;
    }
}

void PvpSocketController::OnSkillInfo(SkillInfoCommand skill) {
    auto* character = Character(skill.u, "Skill datagram");
    if (!character || !character->CombatController)
        return;
    // Skills of locally owned characters keep their target as it is. For the others an empty skill
    // slot counts as range 0, which leaves the target within 1 unit of the user.
    if (!character->IsOwnedLocally()) {
        const auto* glimmet = character->GlimmetController.Get();
        const Skill* used = glimmet ? glimmet->Skills[skill.skillIndex].Get() : nullptr;
        PeerInput::ClampToRange(skill, character->transform().position(), used ? used->Range : 0);
    }
    character->CombatController->ProcessSkillInfo(skill);
}

void PvpSocketController::OnControlGranted(int rivalId) {
    auto* character = Character(rivalId, "Control grant");
    // The other half of SendClaimControlUDP: nothing about the rival changes when the claim is
    // sent, only here once control is granted.
    if (auto* roster = character ? Roster() : nullptr)
        roster->ChangeDisconnectedRivalsToAI(*character);
}

void PvpSocketController::OnScoreboard(const ScoreboardCommand& scoreboard) {
    OnScoreboardReceived.Fire(scoreboard);
}

void PvpSocketController::OnEndGameMessage() {
    if (transport_)
        transport_->OnEndGame();
    auto* service = Service();
    // The duration is stored before the characters are told, so it is already in the log when
    // OnBattleEnd runs.
    if (service && service->BattleLog)
        service->BattleLog->BattleTime = service->BattleLog->GetTimePassedInBattle();
    if (auto* roster = Roster())
        for (const auto& [id, ref] : roster->AllPlayers)
            if (auto* character = ref.Get())
                character->OnBattleEnd();
}

void PvpSocketController::OnPresence(const PresenceInfoCommand& presence) {
    auto* roster = Roster();
    auto* character = Character(presence.u, "Presence message");
    // The roster needs no null check of its own: Character returns a character only when there is
    // a roster.
    if (!character || character == roster->InstantiatedPlayer.Get())
        return;
    // The user takes the character back from a bot, whether that bot ran here or on another
    // client. A character already marked as a rival needs no change.
    if (character->PlayerType != PlayerTypes::localAI &&
        character->PlayerType != PlayerTypes::remoteAI)
        return;
    ReleaseLocalBot(*character, true);
}

void PvpSocketController::OnGain(const UserGainCommand& gain) {
    OnGainMessageReceived.Fire(gain);
    // With the gains in, there is no host or rival left to claim; the info sender and the ping are
    // not touched here.
    StopCheckClaimControl();
    StopCheckClaimHost();
}

void PvpSocketController::OnRoomInfo(const RoomInfoCommand& roomInfo) {
    auto* roster = Roster();
    const int local = LocalPlayerId();
    // Compared before HostChange below overwrites HostUserId, or the change of role could no
    // longer be seen.
    if (roster && roomInfo.host == local && roster->HostUserId != local) {
        SendClaimHostUDP();
        engine::Log::Error("Taking HOST");
    } else if (roomInfo.host != local && AmIHost()) {
        engine::Log::Error("Losing HOST");
    }
    SetDisconnectedPanel(false);
    // Without battle data there is nothing to restore: the gains are requested instead, and the
    // return comes before the unfreeze.
    if (!roomInfo.info) {
        OnSendGainUserInfoReconnect();
        return;
    }
    if (roster) {
        // Must come before the unfreeze, whose handler asks AmIHost which claim check to start.
        roster->HostChange(roomInfo.host);
        roster->UpdateGlimmetsKillData(roomInfo);
    }
    if (!UpdateGameDataAfterReconnectionByGameMode(roomInfo))
        return;
    LogLocalPosition("Reconnected Position = ");
    // Only a battle still running is unfrozen: after the gain message it stays frozen.
    if (PvPControllerService::BattleHasEnded())
        return;
    engine::Log::Info("Starting infoSender");
    FireFreeze(false);
}

void PvpSocketController::OnHostMessage(int newHostId) {
    const bool named = newHostId == LocalPlayerId();
    // Read before HostChange at the end, which would alter the answer.
    const bool wasHost = AmIHost();
    auto* roster = Roster();
    // The checks of the new role start with the next unfreeze while the battle is frozen.
    const bool running = roster && !roster->IsBattleFrozen;
    // Only a change of role swaps the checks: the named client watches rivals, a replaced host
    // watches the new one. A client that neither was nor becomes host keeps its timers as they
    // are.
    if (named) {
        StopCheckClaimHost();
        if (running)
            StartCheckClaimControl();
    } else if (wasHost) {
        StopCheckClaimControl();
        if (running)
            StartCheckClaimHost();
    }
    if (roster)
        roster->HostChange(newHostId);
}

void PvpSocketController::OnKillMessage(const GlimmetDeathMessage& kill) {
    auto* roster = Roster();
    auto* victim = Character(kill.victim, "Kill message");
    // A victim already dead is skipped, so its death is not entered twice. The local player's own
    // death is not taken from this message either.
    if (!victim || victim->IsDead || victim == roster->InstantiatedPlayer.Get())
        return;
    if (victim->CombatController && victim->CombatController->AwaitingOwnerRevive)
        return;
    if (auto* bot = victim->GetType<IBotControl>())
        bot->EnterDeadState();
}

void PvpSocketController::OnSendGainUserInfoReconnect() {
    SocketCommand gains;
    gains.c = "g";
    SendMessage(Json::Serialize(gains));
}

bool PvpSocketController::UpdateGameDataAfterReconnectionByGameMode(
    const RoomInfoCommand& roomInfo) {
    // The result tells OnRoomInfo whether to go on: true leads towards the unfreeze, false leaves
    // the battle frozen.
    const auto& mode = PvpPersistentSceneData::SelectedMode;
    if (!mode)
        return true;
    auto* service = Service();
    auto* flow = service ? service->PvPModeController.Get() : nullptr;
    switch (mode->GameModeType) {
        case GameModeType::Duel:
        case GameModeType::Wanted:
        case GameModeType::TreasureHunt:
        case GameModeType::Team:
            // These modes have rules that catch up from the room info. Without a mode controller
            // or rules the step is skipped and the battle still resumes.
            if (auto* rules = flow ? flow->Rules(mode->GameModeType) : nullptr)
                rules->UpdateGameDataAfterReconnection(roomInfo);
            return true;
        case GameModeType::Deathmatch: {
            auto* roster = Roster();
            auto* player = roster ? roster->InstantiatedPlayer.Get() : nullptr;
            // A dead player does not come back into a Deathmatch: the claim checks end, the gains
            // are requested and the battle is kept frozen. A living one simply goes on.
            if (!player || !player->IsDead)
                return true;
            StopCheckClaimHost();
            StopCheckClaimControl();
            OnSendGainUserInfoReconnect();
            FireFreeze(true);
            return false;
        }
        case GameModeType::Contagion:
        case GameModeType::Shootout:
            return true;
    }
    // Reached only when GameModeType holds a value that none of the cases names.
    return true;
}

}  // namespace Glimmets::PvP
