/*
 * Carries the battle-server link from matchmaking to teardown. A battle-start reply gives a room,
 * Disconnect retires the old link, and Connect hands the opening of the sockets to the worker
 * thread; the token follows, and an accepting reply on the receiving thread makes the state
 * Connected and starts keep-alives. Silence or a lost socket leads through Disconnected to a loop
 * that asks for matchmaking again. The delayed calls belong to the main thread, so other threads
 * reach them through Post. mutex_ guards the connection, room, authorisation flag and timer, while
 * generation_ and IsCurrent weed out late results.
 */
#include "online/transport/SocketConnectionService.h"

#include <algorithm>
#include <charconv>
#include <thread>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/services/ServiceLocator.h"
#include "online/auth/AuthService.h"
#include "online/data/PvpPersistentSceneData.h"
#include "online/events/OnlineEvents.h"
#include "online/http/RetryPause.h"
#include "online/protocol/Datagrams.h"
#include "online/protocol/TransportMessages.h"
#include "online/server/GameServerService.h"
#include "online/transport/TransportEvents.h"
#include "online/user/UserDataService.h"
#include "platform/net/AsioSocketFactory.h"

namespace Glimmets {
namespace {

// Looked for as raw text, so a keep-alive is recognised without parsing; the spacing must match
// exactly, and a blank after the colon would not count.
constexpr const char* kKeepAliveMarker = "\"c\":\"hc\"";
constexpr float kReconnectPeriod = 0.5f;
constexpr float kConnectDelay = 0.1f;
constexpr std::chrono::milliseconds kKeepAlivePeriod{2500};

bool Contains(const std::string& text, const char* fragment) {
    return text.find(fragment) != std::string::npos;
}

// The TCP port of a battle-start reply; none unless it is a decimal number from 1 to 65535.
std::optional<std::uint16_t> ParsePort(const std::string& text) {
    int port = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // "70000" is read whole and fails the range test, "80a" stops before the end of the text, and
    // an empty text gives an error.
    if (error != std::errc() || end != text.data() + text.size() || port < 1 || port > 65535)
        return std::nullopt;
    return static_cast<std::uint16_t>(port);
}

}  // namespace

// The one instance is built on first use and shared by reference. Init takes socketFactory once,
// whereas ConnectAttempt reads the UDP port and the timeout again for each attempt.
TransportSettings& TransportSettings::Current() {
    static TransportSettings settings;
    return settings;
}

SocketConnectionService::SocketConnectionService() = default;

SocketConnectionService::~SocketConnectionService() {
    // Raised before the connection is fetched: an attempt on the worker tests it under mutex_, so
    // it either installed its connection in time to be closed here or closes it itself.
    isDestroying = true;
    StopKeepAlive();
    if (Connection connection = Current())
        connection->Close();
    pool_.reset();
}

void SocketConnectionService::Init() {
    ServiceLocator* locator = serviceLocator();
    userDataService_ = locator->Get<UserDataService>();
    authService_ = locator->Get<AuthService>();
    battleStartReceivedEvent_ = locator->Get<BattleStartReceivedEvent>();
    socketConnectedEvent_ = locator->Get<SocketConnectedEvent>();
    socketDisconnectedEvent_ = locator->Get<SocketDisconnectedEvent>();
    socketMessageReceivedEvent_ = locator->Get<SocketMessageReceivedEvent>();
    udpMessageReceivedEvent_ = locator->Get<UdpMessageReceivedEvent>();
    freezeBattleEvent_ = locator->Get<FreezeBattleEvent>();
    SetDependencies({userDataService_.Get(), authService_.Get()});
    if (freezeBattleEvent_)
        freezeBattleEvent_->Subscribe(this, &SocketConnectionService::OnLoadingDone);
    if (battleStartReceivedEvent_)
        battleStartReceivedEvent_->Subscribe(this,
                                             &SocketConnectionService::OnBattleStartReceivedEvent);
    _disconnectCheckDuration = _disconnectCheckDurationOnGameLoading;
    mainThread_ = &engine::Engine::Current().mainThread();
    // Init has to run on the main thread, because Disconnect compares against this id to decide
    // whether it may cancel the delayed calls directly.
    mainThreadId_ = std::this_thread::get_id();
    factory_ = TransportSettings::Current().socketFactory;
    if (!factory_)
        factory_ = std::make_shared<platform::AsioSocketFactory>();
    pool_ = std::make_unique<platform::WorkerThread>();
}

void SocketConnectionService::Dispose() {
    isDestroying = true;
    // Unsubscribing comes before Disconnect, so a late battle-start reply cannot begin a new
    // connection during teardown.
    if (freezeBattleEvent_)
        freezeBattleEvent_->UnSubscribe(this, &SocketConnectionService::OnLoadingDone);
    if (battleStartReceivedEvent_)
        battleStartReceivedEvent_->UnSubscribe(
            this, &SocketConnectionService::OnBattleStartReceivedEvent);
    Disconnect();
}

void SocketConnectionService::OnDisable() {
    if (State() == SocketState::Connected)
        Disconnect();
}

// Returns a copy made under the lock, since the main thread may replace the room while the
// receiving thread asks for it.
SocketRoomInfo SocketConnectionService::RoomInfo() const {
    std::lock_guard lock(mutex_);
    return socketRoomInfo_;
}

// The returned shared pointer keeps the connection alive after the lock is released, so callers
// can send or close without holding mutex_.
SocketConnectionService::Connection SocketConnectionService::Current() const {
    std::lock_guard lock(mutex_);
    return connection_;
}

bool SocketConnectionService::IsCurrent(const Connection& connection) const {
    std::lock_guard lock(mutex_);
    // The null test matters: after a disconnect connection_ is null too, and an expired handler's
    // null pointer would otherwise compare equal to it.
    return connection && connection == connection_;
}

// Queues an action for the main thread; before Init there is no queue and the action is dropped.
// The action runs later, so those that concern one connection or generation carry it along and
// check it again when they run.
void SocketConnectionService::Post(std::function<void(SocketConnectionService&)> action) {
    if (!mainThread_)
        return;
    engine::Ref<SocketConnectionService> self(this);
    mainThread_->Enqueue([self, action = std::move(action)] {
        if (self)
            action(*self);
    });
}

void SocketConnectionService::RequestMatchMaking() {
    engine::Log::Info("Request MatchMaking");
    if (matchmakingInFlight_) {
        engine::Log::Info("A matchmaking request is already waiting for its reply");
        return;
    }
    const auto& mode = PvpPersistentSceneData::SelectedMode;
    GameServerService* facade = GameServerService::Instance();
    if (!mode || !facade) {
        engine::Log::Error(!mode ? "No game mode selected: matchmaking skipped"
                                 : "No backend facade: matchmaking skipped");
        return;
    }
    // Set after the early returns, so a skipped request blocks nothing, and before the call, so a
    // reply delivered during the call would still clear it. It is cleared only in
    // OnBattleStartReceivedEvent, so a failed request has to reach that event too.
    matchmakingInFlight_ = true;
    facade->Battle_Start(static_cast<int>(mode->GameModeType), "", battleStartReceivedEvent_.Get());
}

void SocketConnectionService::OnBattleStartReceivedEvent(std::string reply) {
    // Both flags are taken and cleared first, so whichever way this method ends, the next request
    // can go out.
    bool fromReconnect = requestedByReconnect_;
    matchmakingInFlight_ = false;
    requestedByReconnect_ = false;
    engine::Log::Info("GS BattleStart Response: " + reply);
    if (fromReconnect && State() == SocketState::Connected) {
        engine::Log::Info("Battle-start reply dropped: the connection is already back");
        return;
    }
    std::optional<SocketRoomInfo> room;
    try {
        room = Json::Parse<SocketRoomInfo>(reply);
    } catch (const Json::ParseError& e) {
        engine::Log::Error(std::string("Battle-start reply unreadable: ") + e.what());
    }
    // Only the host is replaced; the port still comes from the reply and must be valid even for a
    // manual connection.
    if (room && ManualConnection)
        room->host = manualIP;
    // Tested before Disconnect, so an unusable reply does not tear down the present link. An
    // unparsable reply leaves room empty and ends here as well.
    if (!room || room->host.empty() || !ParsePort(room->port)) {
        engine::Log::Error("Battle-start reply names no usable server: " + reply);
        // The reconnect loop asks again by itself; a first request is repeated after a pause.
        if (State() != SocketState::Disconnected)
            ScheduleRetry(matchmakingAttempt_++, *this, [this] { RequestMatchMaking(); });
        return;
    }
    matchmakingAttempt_ = 0;
    // The backend now counts the applied mode as the last played one.
    PvpPersistentSceneData::AppliedModePending = false;
    {
        std::lock_guard lock(mutex_);
        socketRoomInfo_ = *room;
    }
    // Needed even when nothing is open: it sets the state to Closed, without which Connect would
    // return at once during an earlier attempt, and it raises generation_, which retires that
    // attempt. It also ends the reconnect loop that may have asked for this room.
    Disconnect();
    // A new battle loads from the start, so the watchdog returns to the long duration until the
    // next freeze event.
    _isGameLoadingDone = false;
    _disconnectCheckDuration = _disconnectCheckDurationOnGameLoading;
    SocketRoomInfo target = *room;
    engine::Tweens::DelayedCall(
        *this, kConnectDelay, [this, target] { Connect(target); }, true)
        .SetKillAllExempt();
}

void SocketConnectionService::Connect(const SocketRoomInfo& room) {
    SocketState state = State();
    if (state == SocketState::Connected || state == SocketState::Connecting)
        return;
    // Set before the work is queued, so a second call made meanwhile returns above.
    socketState = SocketState::Connecting;
    // Gives this attempt its own number. If it gets 7 and a Disconnect then makes the counter 8,
    // the attempt finds 7 != 8 at its next check and gives up.
    std::uint64_t generation = ++generation_;
    pool_->Post([this, room, generation] { ConnectAttempt(room, generation, 0); });
}

// Makes one try on the worker thread. Success installs the connection and starts authorisation;
// failure goes through the main thread for a pause and comes back here with attempt raised by one.
void SocketConnectionService::ConnectAttempt(SocketRoomInfo room, std::uint64_t generation,
                                             int attempt) {
    if (isDestroying || generation != generation_)
        return;
    // The handlers are needed to construct the connection, so they get an empty slot that is
    // filled just afterwards. It holds a weak pointer because a strong one inside the connection's
    // own handlers would keep the connection alive for good.
    auto self = std::make_shared<std::weak_ptr<SocketConnection>>();
    SocketConnection::Handlers handlers;
    handlers.onMessage = [this, self](std::string&& message) {
        if (Connection connection = self->lock(); IsCurrent(connection))
            OnMessage(connection, std::move(message));
    };
    handlers.onDatagram = [this, self](std::vector<std::uint8_t> datagram) {
        if (IsCurrent(self->lock()) && udpMessageReceivedEvent_)
            udpMessageReceivedEvent_->Fire(std::move(datagram));
    };
    handlers.onLost = [this, self](const std::string& reason) {
        Connection connection = self->lock();
        if (!IsCurrent(connection))
            return;
        engine::Log::Warning("Battle-server connection lost: " + reason);
        // Checked a second time on the main thread, since the connection may have been replaced or
        // closed while the action waited in the queue.
        Post([connection](SocketConnectionService& service) {
            if (service.IsCurrent(connection))
                service.Disconnected();
        });
    };
    auto connection = std::make_shared<SocketConnection>(*factory_, std::move(handlers));
    *self = connection;

    // Starts as a failure, so a port that does not parse takes the error path below without a call
    // to Open.
    std::error_code error = std::make_error_code(std::errc::invalid_argument);
    if (auto port = ParsePort(room.port))
        error = connection->Open(room.host, *port,
                                 static_cast<std::uint16_t>(TransportSettings::Current().udpPort),
                                 TransportSettings::Current().connectTimeout);
    if (error) {
        connection->Close();
        engine::Log::Error("Exception : " + error.message());
        // A superseded attempt must leave the state alone, because it now belongs to the newer
        // attempt or to Disconnect.
        if (generation != generation_)
            return;
        socketState = SocketState::Disconnected;
        if (isDestroying)
            return;
        // Retries pause and back off, with the same room.
        Post([room, generation, attempt](SocketConnectionService& service) {
            ScheduleRetry(attempt, service, [&service, room, generation, attempt] {
                // The pause may outlast this attempt's purpose: a Connect or Disconnect in the
                // meantime changes the generation, and the retry is then given up.
                if (generation != service.generation_ ||
                    service.State() != SocketState::Disconnected)
                    return;
                service.socketState = SocketState::Connecting;
                service.pool_->Post([&service, room, generation, attempt] {
                    service.ConnectAttempt(room, generation, attempt + 1);
                });
            });
        });
        return;
    }
    engine::Log::Info("Socket connected to " + connection->RemoteEndpoint());
    {
        std::lock_guard lock(mutex_);
        // Opening takes time, so the attempt may have been superseded by now; such a connection is
        // closed without becoming current.
        if (isDestroying || generation != generation_) {
            connection->Close();
            return;
        }
        connection_ = connection;
        // Set under the same lock as connection_, so a message accepted as coming from the current
        // connection also finds the flag raised.
        awaitingAuthorization_ = true;
    }
    // The user data is read on the main thread, then the token goes back to the worker, which does
    // the sending.
    Post([connection](SocketConnectionService& service) {
        if (!service.IsCurrent(connection))
            return;
        const auto& info = service.userDataService_
                               ? service.userDataService_->userData.userInfoData
                               : std::nullopt;
        std::string token = info ? info->token : "";
        service.pool_->Post(
            [&service, connection, token] { service.Authorize(connection, token); });
    });
}

void SocketConnectionService::Authorize(const Connection& connection, const std::string& token) {
    if (!IsCurrent(connection))
        return;
    if (token.empty()) {
        engine::Log::Info("No token. Should log in first");
        Refused(connection);
        return;
    }
    AuthCmd command;
    command.t = token;
    // Sent on the connection itself: the state is still Connecting, and the service's own Send
    // would turn an unforced message away.
    connection->Send(Json::Serialize(command));
}

void SocketConnectionService::OnMessage(const Connection& connection, std::string&& message) {
    bool keepAlive = Contains(message, kKeepAliveMarker);
    if (_debugMode && !keepAlive)
        engine::Log::Info("<<<Received: " + message);
    // Subscribers get the message before it is handled here, so they see the authorisation reply
    // while the state is not yet Connected.
    if (socketMessageReceivedEvent_)
        socketMessageReceivedEvent_->Fire(message);
    // Keep-alives re-arm the watchdog and other messages do not, so a server that sends game data
    // but no keep-alives still counts as silent.
    if (keepAlive) {
        Post([connection](SocketConnectionService& service) {
            if (service.IsCurrent(connection))
                service.ArmWatchdog();
        });
        return;
    }
    bool awaiting;
    {
        // The flag is copied and the lock released before the call below, because
        // OnAuthorizationReply locks mutex_ again and a std::mutex is not recursive.
        std::lock_guard lock(mutex_);
        awaiting = awaitingAuthorization_;
    }
    if (awaiting)
        OnAuthorizationReply(connection, message);
}

void SocketConnectionService::OnAuthorizationReply(const Connection& connection,
                                                   const std::string& message) {
    std::optional<AuthorizationMessage> reply;
    try {
        reply = Json::Parse<AuthorizationMessage>(message);
    } catch (const Json::ParseError& e) {
        engine::Log::Error(std::string("Authorization reply unreadable: ") + e.what());
        return;
    }
    // Other messages leave the flag raised, so the wait goes on until one with c equal to "auth"
    // arrives.
    if (!reply || reply->c != "auth")
        return;
    {
        std::lock_guard lock(mutex_);
        awaitingAuthorization_ = false;
    }
    if (reply->code != 0) {
        engine::Log::Error("Authorization Failed, " + std::to_string(reply->code) + ", " +
                           reply->message);
        Refused(connection);
        return;
    }
    // Set before the timer starts and the event fires, since both the timer's Send and a
    // subscriber that sends at once need the Connected state.
    socketState = SocketState::Connected;
    StartKeepAlive();
    if (socketConnectedEvent_)
        socketConnectedEvent_->Fire(RoomInfo());
    Post([](SocketConnectionService& service) {
        // From here on TryReconnect may act; before a first authorisation it does nothing.
        service.hadConnection_ = true;
        service._socketReconnectTryTween.Kill();
        service.ArmWatchdog();
        engine::Log::Info("Battle server authorised the connection");
    });
}

void SocketConnectionService::Refused(const Connection& connection) {
    {
        std::lock_guard lock(mutex_);
        // Compared and cleared under one lock, so a refusal that arrives late cannot drop a newer
        // connection. Unlike Disconnected, this path starts no reconnect loop.
        if (connection_ != connection)
            return;
        connection_.reset();
        awaitingAuthorization_ = false;
    }
    socketState = SocketState::Disconnected;
    connection->Close();
    Post([](SocketConnectionService& service) {
        if (service.socketDisconnectedEvent_)
            service.socketDisconnectedEvent_->Fire(true);
    });
}

void SocketConnectionService::ArmWatchdog() {
    // Recorded here and not in ArmWatchdogFor, so that the shortened re-arming in OnLoadingDone
    // still counts from the original moment.
    watchdogArmedAt_ = engine::Time::unscaledTime();
    ArmWatchdogFor(_disconnectCheckDuration);
}

void SocketConnectionService::ArmWatchdogFor(float seconds) {
    // The old countdown goes first, so at most one runs; when the state is Closed none replaces
    // it, which stops an action posted before a Disconnect from arming it again.
    _keepAliveMessageTween.Kill();
    if (State() == SocketState::Closed)
        return;
    _keepAliveMessageTween = engine::Tweens::DelayedCall(
                                 *this, seconds, [this] { Disconnected(); }, true)
                                 .SetKillAllExempt();
}

void SocketConnectionService::Disconnected() {
    SocketState state = State();
    // The watchdog and a socket loss can both report the same break; the first changes the state
    // and the second returns here.
    if (state == SocketState::Disconnected || state == SocketState::Closed)
        return;
    socketState = SocketState::Disconnected;
    Connection connection;
    {
        std::lock_guard lock(mutex_);
        connection.swap(connection_);
        awaitingAuthorization_ = false;
    }
    if (connection)
        connection->Close();
    StopKeepAlive();
    _keepAliveMessageTween.Kill();
    _disconnectTime = engine::CurrentClock().LocalNow();
    if (socketDisconnectedEvent_)
        socketDisconnectedEvent_->Fire(true);
    _socketReconnectTryTween.Kill();
    // Repeats until authorisation or StopTimers kills it. After a loss at 0 s it asks at 0.5 s;
    // the ticks at 1.0 and 1.5 s find that request in flight and do nothing; a usable reply at 1.7
    // s ends the loop and leads to Connect at about 1.8 s.
    _socketReconnectTryTween = engine::Tweens::DelayedCall(
                                   *this, kReconnectPeriod, [this] { TryReconnect(); }, true)
                                   .SetLoops(-1)
                                   .SetKillAllExempt();
}

void SocketConnectionService::TryReconnect() {
    if (!hadConnection_ || State() != SocketState::Disconnected || matchmakingInFlight_)
        return;
    // Marks the coming reply, which is then dropped if the link is Connected by that time.
    // Reconnecting means asking the backend for a room again, not reopening the old one.
    requestedByReconnect_ = true;
    RequestMatchMaking();
}

bool SocketConnectionService::Send(const std::string& msg, bool debug, bool forceSend) {
    // Forcing skips only the state test; without a connection the message is still refused.
    if (State() != SocketState::Connected && !forceSend)
        return false;
    Connection connection = Current();
    if (!connection)
        return false;
    if (debug && _debugMode && !Contains(msg, "\"ui\"") && !Contains(msg, "\"tb\""))
        engine::Log::Info("Sending>>>: " + msg);
    return connection->Send(msg);
}

// Does not look at the state, so datagrams can go out before authorisation; without a connection
// the result is false.
bool SocketConnectionService::SendUDP(std::span<const std::uint8_t> bytes) {
    Connection connection = Current();
    return connection && connection->SendDatagram(bytes);
}

void SocketConnectionService::StartListeningUDP() {
    Connection connection = Current();
    if (State() == SocketState::Closed || !connection)
        return;
    UdpHello hello;
    const auto& info = userDataService_ ? userDataService_->userData.userInfoData : std::nullopt;
    // Without user data the hello carries user id 0.
    hello.u = info && info->user ? info->user->id : 0;
    hello.r = RoomId;
    connection->StartUdp(Datagrams::Encode(hello));
}

void SocketConnectionService::Disconnect() {
    Connection connection;
    {
        std::lock_guard lock(mutex_);
        // Taking the connection out first makes its later callbacks fail IsCurrent, so closing it
        // here is not mistaken for a loss that starts the reconnect loop. Of two callers, one gets
        // the pointer and the other gets null.
        connection.swap(connection_);
        awaitingAuthorization_ = false;
    }
    // Read before the state is overwritten, as it decides whether the farewell message is sent.
    bool wasConnected = State() == SocketState::Connected;
    socketState = SocketState::Closed;
    std::uint64_t generation = ++generation_;
    if (connection) {
        if (wasConnected)
            connection->Send(Json::Serialize(BackToStagesMessage{}));
        connection->Close();
    }
    StopKeepAlive();
    if (std::this_thread::get_id() == mainThreadId_) {
        StopTimers();
        return;
    }
    // Off the main thread the delayed calls are cancelled on it, unless a new connection has
    // begun by then.
    Post([generation](SocketConnectionService& service) {
        if (service.generation_ == generation)
            service.StopTimers();
    });
}

void SocketConnectionService::StopTimers() {
    _socketReconnectTryTween.Kill();
    _keepAliveMessageTween.Kill();
}

// Posted because the duration and the watchdog belong to the main thread. _isGameLoadingDone stays
// set, so a later freeze event does not shorten the duration again before the next battle start.
void SocketConnectionService::OnEndGame() {
    Post([](SocketConnectionService& service) {
        service._disconnectCheckDuration = service._disconnectCheckDurationOnGameLoading;
        service.ArmWatchdog();
    });
}

void SocketConnectionService::OnLoadingDone(bool) {
    // Only the first freeze event after a battle start counts, whatever its argument.
    if (_isGameLoadingDone)
        return;
    _isGameLoadingDone = true;
    _disconnectCheckDuration = _disconnectCheckDurationOnGameStart;
    // A watchdog armed with the loading duration would let silence that began before this
    // freeze go unnoticed for that long: it runs out at the in-battle duration from its arming.
    if (_keepAliveMessageTween.IsActive()) {
        float since = engine::Time::unscaledTime() - watchdogArmedAt_;
        // With 5 s in force, a watchdog armed 3 s ago gets 2 s more; one armed 10 s ago gives -5,
        // which is raised to 0 so that it expires without further waiting.
        ArmWatchdogFor(std::max(0.0f, _disconnectCheckDuration - since));
    }
}

void SocketConnectionService::StartKeepAlive() {
    auto timer = factory_->CreatePeriodicTimer();
    std::shared_ptr<platform::PeriodicTimer> old;
    {
        std::lock_guard lock(mutex_);
        old.swap(keepAliveTimer_);
        keepAliveTimer_ = timer;
    }
    // Stopped after the lock is released: a tick takes mutex_ through Current, so a Stop that
    // waited for a running tick under the lock would never return.
    if (old)
        old->Stop();
    timer->Start(kKeepAlivePeriod, [this] {
        Send(Json::Serialize(KeepAliveMessage{}));
        if (Connection connection = Current(); connection && connection->RepeatUnansweredHello())
            engine::Log::Info("UDP hello repeated: no datagram came since it");
    });
}

void SocketConnectionService::StopKeepAlive() {
    std::shared_ptr<platform::PeriodicTimer> timer;
    {
        std::lock_guard lock(mutex_);
        // The swap leaves the member null, so a repeated call finds no timer and does nothing.
        timer.swap(keepAliveTimer_);
    }
    if (timer)
        timer->Stop();
}

}  // namespace Glimmets
