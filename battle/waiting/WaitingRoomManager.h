#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "foundation/scenes/SceneTypes.h"
#include "online/protocol/GameModeType.h"
#include "online/protocol/SocketCommands.h"
#include "online/protocol/SocketRoomInfo.h"

namespace Glimmets {
class LoadSceneEvent;
class SocketConnectedEvent;
class SocketConnectionService;
class SocketDisconnectedEvent;
class SocketMessageReceivedEvent;
}  // namespace Glimmets

namespace Glimmets::PvP {

// The waiting room: asks for a match, joins the room once the connection is authorised, shows a
// player counter that climbs to the mode's player count, sends "ready" (by itself or on the
// button) and, on the start message, keeps it for the battle and loads the mode's map scene and
// the battle scene on top. A refused connection, or no start message within a minute, shows
// the general failed popup, closes the connection and loads the lobby. Messages are read on the
// transport's listener thread and handled on the main thread; its timers and listeners die
// with it.
class WaitingRoomManager : public engine::Behaviour {
public:
    static constexpr float kFirstRivalDelay = 0.05f;
    static constexpr float kMaxRivalDelay = 0.5f;
    static constexpr float kNoStartSeconds = 60.0f;

    // Editor.
    bool _autoReady = false;
    engine::Ref<engine::TextLabel> _rivalCountText;
    engine::Ref<engine::Button> _readyButton;
    std::string _failedHeader = "No battle found";
    std::string _failedInfo = "The battle server could not be reached. Please try again.";

    // Set-up on the first frame: listeners, matchmaking, the counter and the way out.
    void Start() override;
    void OnDestroy() override;

    // The battle server's messages, on the transport's listener thread: read, then handled on
    // the main thread.
    static void OnMessageReceived(const engine::Ref<WaitingRoomManager>& room,
                                  const std::string& message);
    void OnSocketConnected(const SocketRoomInfo& room);
    void JoinRoom(int roomId);
    void SendReady();
    void TryAddNewRival(float delay);
    void SetRivalCountText();
    void LoadMapScene();

    // The map scene of a game mode.
    static SceneTypes MapScene(GameModeType mode);
    int CurrentPlayerCount() const { return _currentPlayerCount; }
    bool IsReadySent() const { return readySent_; }

private:
    void OnJoined(const JoinCommand& join);
    void OnStart(StartCommand start);
    // The way out: popup, closed connection, lobby.
    void Leave(const std::string& reason);
    int TotalPlayerCount() const;

    engine::Ref<SocketConnectionService> transport_;
    engine::Ref<LoadSceneEvent> loadSceneEvent_;
    engine::Ref<SocketConnectedEvent> socketConnectedEvent_;
    engine::Ref<SocketDisconnectedEvent> socketDisconnectedEvent_;
    engine::Ref<SocketMessageReceivedEvent> socketMessageReceivedEvent_;
    engine::ListenerToken connectedToken_ = 0;
    engine::ListenerToken disconnectedToken_ = 0;
    engine::ListenerToken messageToken_ = 0;
    engine::Tween noStartTimer_;
    int _currentPlayerCount = 0;
    bool counting_ = false;
    bool readySent_ = false;
    bool started_ = false;
    bool left_ = false;
};

}  // namespace Glimmets::PvP
