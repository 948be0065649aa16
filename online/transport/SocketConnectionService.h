#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/MainThreadQueue.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "foundation/services/Service.h"
#include "online/protocol/SocketCommands.h"
#include "online/protocol/SocketRoomInfo.h"
#include "online/transport/SocketConnection.h"
#include "platform/WorkerThread.h"
#include "platform/net/PeriodicTimer.h"
#include "platform/net/SocketFactory.h"

namespace Glimmets {

class AuthService;
class BattleStartReceivedEvent;
class FreezeBattleEvent;
class SocketConnectedEvent;
class SocketDisconnectedEvent;
class SocketMessageReceivedEvent;
class UdpMessageReceivedEvent;
class UserDataService;

enum class SocketState {
    NotInitialized = 0,
    Disconnected = 1,
    Connected = 2,
    Connecting = 3,
    Closed = 4
};

// Settings of the battle-server transport.
struct TransportSettings {
    int udpPort = 6931;
    std::chrono::milliseconds connectTimeout{5000};
    // The sockets to use; the real ones unless a test installs fakes.
    std::shared_ptr<platform::SocketFactory> socketFactory;

    static TransportSettings& Current();
};

// The client's link to the battle server: matchmaking through the backend, one TCP connection of
// TAB-ended JSON messages and one UDP socket, authorisation, keep-alives both ways, the watchdog
// and the reconnect loop. What arrives is published as events.
class SocketConnectionService : public ServiceT<SocketConnectionService> {
public:
    SocketConnectionService();
    ~SocketConnectionService() override;

    std::atomic<SocketState> socketState{SocketState::NotInitialized};
    std::atomic<int> RoomId{0};
    std::atomic<bool> IsRivalExists{false};
    // Written and read on the main thread.
    std::optional<StartCommand> LatestStartCommand;

    bool _debugMode = false;
    bool ManualConnection = false;
    std::string manualIP;
    int ManualRoomId = 0;
    float _disconnectCheckDurationOnGameLoading = 35.5f;
    float _disconnectCheckDurationOnGameStart = 5.0f;

    void Init() override;
    void Begin() override { SetReady(); }
    void Dispose() override;
    void OnDisable() override;

    SocketState State() const { return socketState.load(); }
    SocketRoomInfo RoomInfo() const;
    float DisconnectCheckDuration() const { return _disconnectCheckDuration; }

    void RequestMatchMaking();
    void Connect(const SocketRoomInfo& room);
    // Sends one message unless the state is not Connected and it is not forced. Any thread.
    bool Send(const std::string& msg, bool debug = false, bool forceSend = false);
    bool SendUDP(std::span<const std::uint8_t> bytes);
    // Sends the UDP hello (user and room); the socket's one receive loop starts with the first.
    void StartListeningUDP();
    // Orderly close: "bck" while connected, then both sockets; on the main thread the watchdog
    // and the reconnect loop are cancelled before it returns. Any thread.
    void Disconnect();
    // The end-game message arrived: the watchdog goes back to the loading duration, re-armed now.
    void OnEndGame();
    void TryReconnect();

private:
    using Connection = std::shared_ptr<SocketConnection>;

    void OnBattleStartReceivedEvent(std::string reply);
    void OnLoadingDone(bool frozen);
    void ConnectAttempt(SocketRoomInfo room, std::uint64_t generation, int attempt);
    void Authorize(const Connection& connection, const std::string& token);
    void OnMessage(const Connection& connection, std::string&& message);
    void OnAuthorizationReply(const Connection& connection, const std::string& message);
    // Arms the watchdog with the duration in force, from now.
    void ArmWatchdog();
    void ArmWatchdogFor(float seconds);
    // The lost-connection path, on the main thread.
    void Disconnected();
    // Closes the connection because the server refused it or the client cannot authorise.
    void Refused(const Connection& connection);
    // Every 2.5 s on the timer thread: "hc", and the UDP hello again while it is unanswered.
    void StartKeepAlive();
    void StopKeepAlive();
    // Cancels the watchdog and the reconnect loop; main thread.
    void StopTimers();
    void Post(std::function<void(SocketConnectionService&)> action);
    Connection Current() const;
    bool IsCurrent(const Connection& connection) const;

    engine::Ref<UserDataService> userDataService_;
    engine::Ref<AuthService> authService_;
    engine::Ref<BattleStartReceivedEvent> battleStartReceivedEvent_;
    engine::Ref<SocketConnectedEvent> socketConnectedEvent_;
    engine::Ref<SocketDisconnectedEvent> socketDisconnectedEvent_;
    engine::Ref<SocketMessageReceivedEvent> socketMessageReceivedEvent_;
    engine::Ref<UdpMessageReceivedEvent> udpMessageReceivedEvent_;
    engine::Ref<FreezeBattleEvent> freezeBattleEvent_;
    engine::MainThreadQueue* mainThread_ = nullptr;
    std::thread::id mainThreadId_;
    std::shared_ptr<platform::SocketFactory> factory_;

    mutable std::mutex mutex_;
    Connection connection_;
    SocketRoomInfo socketRoomInfo_;
    bool awaitingAuthorization_ = false;
    std::shared_ptr<platform::PeriodicTimer> keepAliveTimer_;
    std::atomic<std::uint64_t> generation_{0};

    // Main thread only.
    float _disconnectCheckDuration = 35.5f;
    float watchdogArmedAt_ = 0;  // unscaled time of the last arming
    bool _isGameLoadingDone = false;
    bool hadConnection_ = false;
    bool matchmakingInFlight_ = false;
    bool requestedByReconnect_ = false;
    int matchmakingAttempt_ = 0;
    std::chrono::system_clock::time_point _disconnectTime;
    engine::Tween _keepAliveMessageTween;
    engine::Tween _socketReconnectTryTween;
    std::atomic<bool> isDestroying{false};

    // Connect attempts and closes run here, never on the main thread.
    std::unique_ptr<platform::WorkerThread> pool_;
};

}  // namespace Glimmets
