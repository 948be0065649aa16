/*
 * Runs the network side of battles on one I/O thread: it accepts TCP connections, authorises them
 * by token, hands their messages and incoming datagrams to the rooms, and sends what the rooms
 * answer. The rooms are called under the state's mutex and fill an Outbox, which is delivered
 * after the lock is released. The connection maps and datagram rules have no lock; while the
 * thread runs they belong to it, and other threads reach them through asio::post. Accepting,
 * receiving, keep-alives and ticking are chains in which each handler starts its successor, until
 * Stop breaks them.
 */
#include "devserver/battle/BattleServer.h"

#include <asio/post.hpp>
#include <future>

#include "devserver/PortError.h"
#include "online/protocol/Datagrams.h"
#include "online/protocol/TransportMessages.h"

namespace devserver {
namespace {

using asio::ip::tcp;
using asio::ip::udp;
namespace Json = Glimmets::Json;

// The timer is set again after the work of a tick, so the real period is 50 ms plus the time that
// work took.
constexpr auto kTickInterval = std::chrono::milliseconds(50);
// Datagrams read in one go before other work gets its turn.
constexpr int kDatagramsPerWake = 64;

// Binds a listening socket; a failure names the option that sets its port.
template <typename Socket, typename Endpoint>
void Bind(Socket& socket, const Endpoint& endpoint, const char* option) {
    asio::error_code error;
    socket.bind(endpoint, error);
    if (error)
        throw PortError(option, endpoint.port(), error == asio::error::address_in_use,
                        error.message());
}

}  // namespace

// Opens no socket; Start does. State, settings and log are kept by reference and must outlive the
// server.
BattleServer::BattleServer(ServerState& state, const Settings& settings, spdlog::logger& log)
    : state_(state),
      settings_(settings),
      log_(log),
      acceptor_(io_),
      udp_(io_),
      acceptRetry_(io_),
      keepAliveTimer_(io_),
      tickTimer_(io_),
      faults_(settings.faults, settings.seed + 2, log) {}

// The handlers use this object and a std::thread must not be destroyed while joinable, so the
// thread ends first.
BattleServer::~BattleServer() {
    Stop();
}

void BattleServer::Start() {
    auto address = asio::ip::make_address(settings_.bindAddress);
    tcp::endpoint tcpEndpoint(address, settings_.tcpPort);
    acceptor_.open(tcpEndpoint.protocol());
    // Has to precede the bind to count; it lets a restarted server take its port while old
    // connections still linger in the system.
    acceptor_.set_option(tcp::acceptor::reuse_address(true));
    Bind(acceptor_, tcpEndpoint, "--tcp-port");
    acceptor_.listen();
    // Read back because a configured port of 0 lets the system choose one.
    tcpPort_ = acceptor_.local_endpoint().port();

    udp::endpoint udpEndpoint(address, settings_.udpPort);
    udp_.open(udpEndpoint.protocol());
    Bind(udp_, udpEndpoint, "--udp-port");
    // Receive drains the socket with synchronous reads, which must return at once when no datagram
    // is waiting instead of stalling the thread.
    udp_.non_blocking(true);
    udp_.set_option(asio::socket_base::receive_buffer_size(1 << 20));
    udpPort_ = udp_.local_endpoint().port();

    // Queued before the thread starts, because io_.run() returns as soon as it has no work. The
    // first KeepAlive and Tick therefore run on the caller's thread.
    Accept();
    Receive();
    KeepAlive();
    Tick();
    thread_ = std::thread([this] { io_.run(); });
}

void BattleServer::Stop() {
    // Covers a server that never started and a second Stop. The I/O thread itself must not call
    // this, as it cannot join itself.
    if (!thread_.joinable())
        return;
    asio::post(io_, [this] {
        CloseAll();
        io_.stop();
    });
    thread_.join();
}

void BattleServer::CloseAll() {
    asio::error_code ignored;
    acceptor_.close(ignored);
    udp_.close(ignored);
    acceptRetry_.cancel();
    keepAliveTimer_.cancel();
    tickTimer_.cancel();
    // OnTcpClosed erases from connections_, so the loop walks a copy, which also keeps each
    // connection alive until the loop ends.
    auto open = connections_;
    for (auto& [id, connection] : open)
        connection->Close();
}

void BattleServer::RunOnIo(const std::function<void()>& work) {
    // Without a running thread nothing competes for the data; on the I/O thread itself, waiting
    // for a posted handler would block forever.
    if (!thread_.joinable() || thread_.get_id() == std::this_thread::get_id())
        return work();
    std::promise<void> done;
    // Capturing by reference holds because the caller waits until the work is done.
    asio::post(io_, [&] {
        work();
        done.set_value();
    });
    done.get_future().wait();
}

void BattleServer::Accept() {
    acceptor_.async_accept([this](asio::error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted)
            return;
        if (error) {
            log_.error("Accepting a battle-server connection failed: {}", error.message());
            // A lasting error, such as running out of descriptors, would otherwise fail again at
            // once and keep the thread spinning.
            acceptRetry_.expires_after(std::chrono::milliseconds(100));
            acceptRetry_.async_wait([this](asio::error_code e) {
                if (!e)
                    Accept();
            });
            return;
        }
        asio::error_code ignored;
        const auto address = socket.remote_endpoint(ignored).address();
        if (const char* full = PendingLimitReached(address)) {
            log_.warn("Refused a battle-server connection from {}: {}", address.to_string(), full);
            socket.close(ignored);
            return Accept();
        }
        socket.set_option(tcp::no_delay(true), ignored);
        // Ids are not reused, so an old id left in connectionOfUser_ cannot come to mean a newer
        // connection.
        std::uint64_t id = nextConnectionId_++;
        auto connection = std::make_shared<TcpConnection>(
            std::move(socket), id, settings_.connectionLimits,
            [this](TcpConnection& c, std::string text) { OnTcpMessage(c, std::move(text)); },
            [this](TcpConnection& c) { OnTcpClosed(c); }, log_);
        // Entered before it starts, so that OnTcpClosed finds the entry to erase however early the
        // connection ends.
        connections_[id] = connection;
        connection->Start();
        Accept();
    });
}

// The new connection is not in the map yet, hence the >= below: with a limit of 2 per address, the
// third waiting connection is refused. Authorised and closed ones do not count.
const char* BattleServer::PendingLimitReached(const asio::ip::address& address) const {
    const ConnectionLimits& limits = settings_.connectionLimits;
    int inAll = 0, fromAddress = 0;
    for (const auto& [id, connection] : connections_) {
        if (connection->UserId() != 0 || connection->Closed())
            continue;
        ++inAll;
        fromAddress += connection->Address() == address;
    }
    if (fromAddress >= limits.pendingPerAddress)
        return "too many unauthorised connections from that address";
    if (inAll >= limits.pendingInAll)
        return "too many unauthorised connections";
    return nullptr;
}

void BattleServer::OnTcpMessage(TcpConnection& connection, std::string text) {
    // User id 0 marks a connection that is not authorised yet; its messages do not reach the
    // rooms.
    if (connection.UserId() == 0)
        return Authorize(connection, text);
    Outbox out;
    {
        std::lock_guard lock(state_.mutex);
        state_.rooms.OnMessage(connection.UserId(), text, SteadyClock::now(), out);
    }
    DeliverNow(out);
}

void BattleServer::Authorize(TcpConnection& connection, const std::string& text) {
    std::optional<Glimmets::AuthCmd> auth;
    try {
        auth = Json::Parse<Glimmets::AuthCmd>(text);
    } catch (const Json::ParseError&) {
    }
    // The connection stays open for another try, and goes on counting towards the pending limits.
    if (!auth || auth->c != "auth") {
        log_.warn("Dropped a message of {} bytes on connection {} before its authorisation",
                  text.size(), connection.Id());
        return;
    }
    std::optional<int> userId;
    if (!refuseAuthorization_) {
        std::lock_guard lock(state_.mutex);
        // A failing store leaves userId empty, so the client gets the same code 1 as for an
        // unknown token.
        try {
            userId = state_.store.Authenticate(auth->t, WallClock::now());
        } catch (const std::exception& e) {
            log_.error("Checking the token of connection {} failed: {}", connection.Id(), e.what());
        }
    }
    Glimmets::AuthorizationMessage reply;
    if (!userId) {
        reply.code = refuseAuthorization_ ? 2 : 1;
        reply.message = refuseAuthorization_ ? "authorisation refused" : "unknown or expired token";
        log_.info("Refused the authorisation of connection {}: {}", connection.Id(), reply.message);
        connection.Send(Json::Serialize(reply));
        connection.CloseAfterSending();
        return;
    }
    connection.SetUserId(*userId);
    auto previous = connectionOfUser_.find(*userId);
    std::shared_ptr<TcpConnection> superseded;
    if (previous != connectionOfUser_.end() && connections_.count(previous->second))
        superseded = connections_[previous->second];
    // The user is moved to the new connection before the old one closes. If user 7 goes from
    // connection 3 to 5, the map already says 5 when OnTcpClosed runs for 3, so the rooms are not
    // told of a loss.
    connectionOfUser_[*userId] = connection.Id();
    if (superseded)
        superseded->Close();
    // Sent before the rooms are called, so the client sees its authorisation ahead of any room
    // message.
    connection.Send(Json::Serialize(reply));
    log_.info("User {} authorised on connection {}", *userId, connection.Id());
    Outbox out;
    {
        std::lock_guard lock(state_.mutex);
        state_.rooms.OnAuthorized(*userId, connection.Address(), SteadyClock::now(), out);
    }
    DeliverNow(out);
}

void BattleServer::OnTcpClosed(TcpConnection& connection) {
    connections_.erase(connection.Id());
    auto current = connectionOfUser_.find(connection.UserId());
    if (connection.UserId() == 0 || current == connectionOfUser_.end() ||
        current->second != connection.Id())
        return;
    connectionOfUser_.erase(current);
    log_.info("User {} lost connection {}", connection.UserId(), connection.Id());
    Outbox out;
    {
        std::lock_guard lock(state_.mutex);
        state_.rooms.OnConnectionLost(connection.UserId(), SteadyClock::now(), out);
    }
    DeliverNow(out);
}

void BattleServer::Receive() {
    udp_.async_receive_from(
        asio::buffer(datagram_), sender_, [this](asio::error_code error, std::size_t size) {
            if (error == asio::error::operation_aborted || !udp_.is_open())
                return;
            if (error)
                log_.error("Receiving a datagram failed: {}", error.message());
            else
                OnDatagram(sender_, size);
            // Saves a trip through the event loop for each waiting datagram, while the cap of 64
            // lets TCP and timers run during a flood. One wake handles at most 65, counting the
            // first.
            for (int i = 0; i < kDatagramsPerWake; ++i) {
                asio::error_code again;
                size = udp_.receive_from(asio::buffer(datagram_), sender_, 0, again);
                if (again)
                    break;
                OnDatagram(sender_, size);
            }
            Receive();
        });
}

void BattleServer::OnDatagram(const udp::endpoint& sender, std::size_t size) {
    if (faults_.LosesDatagram())
        return;
    std::span<const std::uint8_t> bytes(datagram_.data(), size);
    auto rule = datagramRules_.find(Glimmets::Datagrams::TagOf(bytes));
    // Drop wins when a rule has both settings; a rule with neither acts like no rule.
    if (rule == datagramRules_.end() || (!rule->second.drop && rule->second.delay.count() == 0))
        return Route(sender, bytes);
    if (rule->second.drop)
        return;
    // The handler holds the timer, which would otherwise be destroyed and cancelled on return, and
    // a copy of the bytes, because the next receive overwrites datagram_. Later datagrams may
    // overtake a delayed one.
    auto timer = std::make_shared<asio::steady_timer>(io_, rule->second.delay);
    auto copy = std::make_shared<std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
    timer->async_wait([this, timer, copy, sender](asio::error_code error) {
        if (!error)
            Route(sender, *copy);
    });
}

void BattleServer::Route(const udp::endpoint& sender, std::span<const std::uint8_t> bytes) {
    Outbox out;
    {
        std::lock_guard lock(state_.mutex);
        state_.rooms.RouteDatagram(sender, bytes, SteadyClock::now(), targets_, out);
    }
    for (const auto& target : targets_) {
        // Loss is drawn again for each target, so one player may miss a datagram that others get.
        if (faults_.LosesDatagram())
            continue;
        asio::error_code ignored;  // a full buffer loses the datagram, as UDP may
        udp_.send_to(asio::buffer(bytes.data(), bytes.size()), target, 0, ignored);
    }
    DeliverNow(out);
}

void BattleServer::KeepAlive() {
    if (keepAlives_) {
        static const std::string keepAlive = Json::Serialize(Glimmets::KeepAliveMessage{});
        auto now = SteadyClock::now();
        for (auto& [id, connection] : connections_)
            if (connection->UserId() != 0 && !faults_.HoldsKeepAlive(connection->UserId(), now))
                connection->Send(keepAlive);
    }
    // Set again even while keep-alives are off, so switching them on takes effect at the next
    // interval.
    keepAliveTimer_.expires_after(settings_.keepAliveInterval);
    keepAliveTimer_.async_wait([this](asio::error_code error) {
        if (!error)
            KeepAlive();
    });
}

void BattleServer::Tick() {
    Outbox out;
    auto now = SteadyClock::now();
    std::vector<RunningBattle> battles;
    // A failing tick must not end the clock: what is in the outbox still goes out and the timer is
    // set again below.
    try {
        std::lock_guard lock(state_.mutex);
        state_.rooms.Tick(now, out);
        battles = state_.rooms.RunningBattles();
    } catch (const std::exception& e) {
        log_.error("Ticking the rooms failed: {}", e.what());
    }
    DeliverNow(out);
    // Done outside the lock, since closing a connection leads to OnTcpClosed, which takes it.
    for (int userId : faults_.Tick(battles, now))
        CloseConnectionNow(userId);
    tickTimer_.expires_after(kTickInterval);
    tickTimer_.async_wait([this](asio::error_code error) {
        if (!error)
            Tick();
    });
}

// A message for a user without a connection is dropped, not kept for later.
void BattleServer::DeliverNow(const Outbox& out) {
    for (const auto& message : out.messages) {
        auto user = connectionOfUser_.find(message.userId);
        if (user == connectionOfUser_.end())
            continue;
        auto connection = connections_.find(user->second);
        if (connection != connections_.end())
            connection->second->Send(message.text);
    }
}

void BattleServer::Deliver(Outbox out) {
    asio::post(io_, [this, out = std::move(out)] { DeliverNow(out); });
}

// Creates the rule if the tag has none and leaves its delay alone, so a delay set earlier applies
// again once dropping ends.
void BattleServer::SetDatagramDropped(const std::string& tag, bool dropped) {
    RunOnIo([&] { datagramRules_[tag].drop = dropped; });
}

void BattleServer::SetDatagramDelay(const std::string& tag, std::chrono::milliseconds delay) {
    RunOnIo([&] { datagramRules_[tag].delay = delay; });
}

void BattleServer::CloseConnection(int userId) {
    RunOnIo([&] { CloseConnectionNow(userId); });
}

// Leaves both maps to OnTcpClosed, which also tells the rooms, so a forced close takes the same
// path as a real loss.
void BattleServer::CloseConnectionNow(int userId) {
    auto user = connectionOfUser_.find(userId);
    if (user == connectionOfUser_.end())
        return;
    auto connection = connections_.find(user->second);
    if (connection != connections_.end())
        connection->second->Close();
}

}  // namespace devserver
