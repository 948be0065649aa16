/*
 * Takes the player from matchmaking to the start of a battle, or back to the lobby. Start
 * subscribes to the connection events and requests a match; a connection leads to a join request,
 * and the join reply starts a rival counter that ends in the ready message. The server's start
 * message then stores the round data and loads the map and battle scenes. A lost connection or a
 * timeout goes through Leave instead. The flags started_ and left_ exclude each other, so
 * whichever outcome comes first is final.
 */
#include "battle/waiting/WaitingRoomManager.h"

#include "battle/scene/BattleExit.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/tween/Tweens.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/popups/GeneralFailedPopupPanel.h"
#include "foundation/popups/PopupControllerService.h"
#include "foundation/services/ServiceLocator.h"
#include "online/analytics/AnalyticsService.h"
#include "online/data/PvpPersistentSceneData.h"
#include "online/protocol/Json.h"
#include "online/transport/SocketConnectionService.h"
#include "online/transport/TransportEvents.h"

namespace Glimmets::PvP {
namespace {

// Runs work on the main thread for the waiting room, unless it has gone by then.
template <class Work>
void Post(const engine::Ref<WaitingRoomManager>& room, Work work) {
    // The Ref is copied into the closure and checked when the work runs, not when it is queued, so
    // work for a destroyed room does nothing.
    engine::Engine::Current().mainThread().Enqueue([room, work = std::move(work)]() mutable {
        if (auto* manager = room.Get())
            work(*manager);
    });
}

// The record of a message, or none when it cannot be read.
template <class T>
std::optional<T> TryRead(const std::string& message) {
    try {
        return Json::Parse<T>(message);
    } catch (const Json::ParseError&) {
        return std::nullopt;
    }
}

// Second half of the scene change begun in LoadMapScene. KeepCurrent leaves the map scene loaded
// while the battle scene is added to it.
void LoadPvPBattleScene(const engine::Ref<LoadSceneEvent>& loadScene) {
    if (!loadScene)
        return;
    SceneLoadEventData request;
    request.type = SceneTypes::PvPScene;
    request.action = LoadSceneAction::KeepCurrent;
    request.skipLoadingScene = true;
    loadScene->Fire(request);
}

}  // namespace

SceneTypes WaitingRoomManager::MapScene(GameModeType mode) {
    switch (mode) {
        case GameModeType::Duel:
            return SceneTypes::DuelMapScene;
        case GameModeType::Deathmatch:
            return SceneTypes::DeathmatchMapScene;
        case GameModeType::Wanted:
            return SceneTypes::WantedMapScene;
        case GameModeType::Contagion:
            return SceneTypes::ContagionMapScene;
        case GameModeType::TreasureHunt:
            return SceneTypes::TreasureHuntMapScene;
        case GameModeType::Team:
        case GameModeType::Shootout:
            return SceneTypes::TeamMapScene;
    }
    // Reached only by a value outside the cases above; LoadMapScene uses the same fallback when no
    // mode is selected.
    return SceneTypes::defaultGameAction;
}

int WaitingRoomManager::TotalPlayerCount() const {
    const auto& mode = PvpPersistentSceneData::SelectedMode;
    return mode ? mode->TotalPlayerCount : 0;
}

void WaitingRoomManager::Start() {
    auto* locator = ServiceLocator::Instance();
    if (locator) {
        transport_ = locator->Get<SocketConnectionService>();
        loadSceneEvent_ = locator->Get<LoadSceneEvent>();
        socketConnectedEvent_ = locator->Get<SocketConnectedEvent>();
        socketDisconnectedEvent_ = locator->Get<SocketDisconnectedEvent>();
        socketMessageReceivedEvent_ = locator->Get<SocketMessageReceivedEvent>();
    }
    // The message and connection listeners hold this Ref instead of the raw pointer, and hand
    // their work to the main thread through Post.
    engine::Ref<WaitingRoomManager> self(this);
    if (socketMessageReceivedEvent_)
        messageToken_ = socketMessageReceivedEvent_->Subscribe(
            [self](std::string message) { OnMessageReceived(self, message); }, this);
    if (socketConnectedEvent_)
        connectedToken_ = socketConnectedEvent_->Subscribe(
            [self](SocketRoomInfo room) {
                Post(self, [room](WaitingRoomManager& m) { m.OnSocketConnected(room); });
            },
            this);
    if (socketDisconnectedEvent_)
        disconnectedToken_ = socketDisconnectedEvent_->Subscribe(
            [this](bool) { Leave("The battle server refused or lost the connection"); }, this);
    // The button stays off until the rival counter is full; TryAddNewRival turns it on.
    if (_readyButton) {
        _readyButton->SetInteractable(false);
        _readyButton->onClick.AddListener([this] { SendReady(); }, this);
    }
    // The starting count is picked locally, not reported by the server. With a total of 0 or 1
    // there is no range to draw from, so it is 1.
    const int total = TotalPlayerCount();
    _currentPlayerCount = total > 1 ? engine::Random::Range(1, total) : 1;
    SetRivalCountText();
    noStartTimer_ = engine::Tweens::DelayedCall(
        *this, kNoStartSeconds, [this] { Leave("No battle started within a minute"); });
    // Comes last so that the listeners and the timer are in place before any reply can arrive.
    if (transport_)
        transport_->RequestMatchMaking();
}

void WaitingRoomManager::OnMessageReceived(const engine::Ref<WaitingRoomManager>& room,
                                           const std::string& message) {
    // The short command is read first for its code alone; join and start messages are then parsed
    // again as their full records. An unreadable message leaves command empty and ends in the
    // error branch at the bottom.
    const auto command = TryRead<SocketCommand>(message);
    const std::string code = command ? command->c : std::string();
    if (code == "hc")
        return;
    if (code == MessageIdentifiers::PvPReady) {
        engine::Log::Info("SOCKET (ready): " + message);
    } else if (code == MessageIdentifiers::PvPJoinRoom) {
        engine::Log::Info("SOCKET (join): " + message);
        if (auto join = TryRead<JoinCommand>(message))
            Post(room, [join = *join](WaitingRoomManager& manager) { manager.OnJoined(join); });
        else
            engine::Log::Error("Bad message from SocketServer: " + message);
    } else if (code == MessageIdentifiers::StageStart) {
        auto start = TryRead<StartCommand>(message);
        if (!start) {
            engine::Log::Error("Bad message from SocketServer: " + message);
            return;
        }
        engine::Log::Info("SOCKET (start): " + message);
        Post(room, [start = *start](WaitingRoomManager& manager) { manager.OnStart(start); });
    } else if (command) {
        engine::Log::Info("SOCKET (unknown): " + message);
    } else {
        engine::Log::Error("Bad message from SocketServer: " + message);
    }
}

void WaitingRoomManager::OnDestroy() {
    if (socketMessageReceivedEvent_)
        socketMessageReceivedEvent_->UnSubscribe(messageToken_);
    if (socketConnectedEvent_)
        socketConnectedEvent_->UnSubscribe(connectedToken_);
    if (socketDisconnectedEvent_)
        socketDisconnectedEvent_->UnSubscribe(disconnectedToken_);
}

void WaitingRoomManager::OnSocketConnected(const SocketRoomInfo& room) {
    if (!transport_)
        return;
    // A manual room takes precedence over the one from the event, but only when the manual mode is
    // on and its id is not 0.
    const bool manual = transport_->ManualConnection && transport_->ManualRoomId != 0;
    JoinRoom(manual ? transport_->ManualRoomId : room.roomId);
}

void WaitingRoomManager::JoinRoom(int roomId) {
    if (!transport_)
        return;
    // An id of 0 means no room was given, and the transport's own room is used.
    if (roomId == 0)
        roomId = transport_->RoomInfo().roomId;
    // Set before the join request goes out; TransportDatagramLink reports this same value as its
    // room id.
    transport_->RoomId = roomId;
    IdCommand join;
    join.c = MessageIdentifiers::PvPJoinRoom;
    join.id = roomId;
    transport_->Send(Json::Serialize(join), true);
}

void WaitingRoomManager::OnJoined(const JoinCommand& join) {
    PvpPersistentSceneData::RoomId = join.roomId;
    // A repeated join reply still updates the stored room id, but must not start a second chain of
    // delayed calls, which would raise the count twice as fast.
    if (counting_)
        return;
    counting_ = true;
    TryAddNewRival(kFirstRivalDelay);
}

void WaitingRoomManager::TryAddNewRival(float delay) {
    const int total = TotalPlayerCount();
    // Each call adds one rival at once and then waits before the next step. With a total of 4 and
    // a start of 2, the text shows 3/4, then 4/4 after the first delay; after one more random
    // delay the count is full and the ready step follows.
    if (_currentPlayerCount < total) {
        ++_currentPlayerCount;
        SetRivalCountText();
        engine::Tweens::DelayedCall(
            *this, delay, [this] { TryAddNewRival(engine::Random::Range(0.0f, kMaxRivalDelay)); });
        return;
    }
    if (_autoReady)
        SendReady();
    else if (_readyButton && !readySent_)
        _readyButton->SetInteractable(true);
}

void WaitingRoomManager::SetRivalCountText() {
    if (_rivalCountText)
        _rivalCountText->SetText(std::to_string(_currentPlayerCount) + "/" +
                                 std::to_string(TotalPlayerCount()));
}

void WaitingRoomManager::SendReady() {
    // The click and the automatic path both end here, and the flag keeps the event and the message
    // to one each.
    if (readySent_)
        return;
    readySent_ = true;
    auto* locator = ServiceLocator::Instance();
    if (auto* analytics = locator ? locator->Get<AnalyticsService>() : nullptr)
        analytics->LogEvent({{"event_name", std::string("waiting_room_ready_button_click")}});
    if (_readyButton)
        _readyButton->SetInteractable(false);
    SocketCommand ready;
    ready.c = MessageIdentifiers::PvPReady;
    if (transport_)
        transport_->Send(Json::Serialize(ready));
}

void WaitingRoomManager::OnStart(StartCommand start) {
    if (started_ || left_)
        return;
    // From here on Leave returns at once, so a disconnection during the scene load no longer sends
    // the player to the lobby.
    started_ = true;
    noStartTimer_.Kill();
    // Turns the round's length in seconds into a local end time, counted from the moment this
    // handler runs: a roundTime of 180 handled at 12:00:00 ends at 12:03:00.
    start.roundEndsAt = engine::CurrentClock().LocalNow() + std::chrono::seconds(start.roundTime);
    // The command is stored before the scene load is requested. It is moved from here, so start
    // must not be read afterwards.
    if (transport_)
        transport_->LatestStartCommand = std::move(start);
    LoadMapScene();
}

void WaitingRoomManager::LoadMapScene() {
    engine::PlayerPrefs::SetInt("IsBaseTutorialCompleted", 1);
    const auto& mode = PvpPersistentSceneData::SelectedMode;
    SceneLoadEventData request;
    request.type = mode ? MapScene(mode->GameModeType) : SceneTypes::defaultGameAction;
    request.action = LoadSceneAction::KillAll;
    engine::Ref<LoadSceneEvent> loadScene = loadSceneEvent_;
    // The callback captures a copy of the event Ref rather than this, because KillAll may have
    // removed the waiting room by the time the map scene is loaded.
    request.callback = [loadScene] { LoadPvPBattleScene(loadScene); };
    if (loadSceneEvent_)
        loadSceneEvent_->Fire(request);
}

void WaitingRoomManager::Leave(const std::string& reason) {
    if (started_ || left_)
        return;
    // Set before Disconnect, so if that call fires the disconnected event, the listener's nested
    // Leave returns at the check above and the popup and lobby return happen once.
    left_ = true;
    noStartTimer_.Kill();
    auto* locator = ServiceLocator::Instance();
    if (auto* popups = locator ? locator->Get<PopupControllerService>() : nullptr)
        popups->ShowPopup(std::make_shared<GeneralFailedPopupData>(_failedHeader, _failedInfo));
    if (transport_)
        transport_->Disconnect();
    ReturnToLobby(reason);
}

}  // namespace Glimmets::PvP
