/*
 * Plays a client of the local servers over HTTP, TCP and UDP on the loopback address. HTTP calls
 * block the calling thread, while socket work runs on one io_ thread, to which the public methods
 * post. That thread alone uses partial_, writes_ and connection_ once it runs; received messages,
 * datagrams and the closed flag are shared under mutex_, and changed_ wakes the waiting callers.
 * SignUp stores the session whose token Post and Authorize send, and Connect comes before
 * Authorize and JoinAndReady.
 */
#include "devserver/testing/LoopbackClient.h"

#include <httplib.h>

#include <asio/connect.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>
#include <future>
#include <stdexcept>

#include "online/protocol/SocketCommands.h"
#include "online/protocol/TransportMessages.h"

namespace devserver::testing {
namespace {

namespace Json = Glimmets::Json;
constexpr const char* kLoopback = "127.0.0.1";

// Encodes the pairs as application/x-www-form-urlencoded, so the pair e, "a b@c" becomes
// "e=a+b%40c": the byte 0x40 is split into the hex digits 4 and 0.
std::string EncodeForm(const Form& form) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string body;
    for (const auto& [key, value] : form) {
        if (!body.empty())
            body += '&';
        for (const std::string* part : {&key, &value}) {
            // Unsigned, because a negative char would break both std::isalnum and the index into
            // kHex.
            for (unsigned char ch : *part) {
                if (std::isalnum(ch) || ch == '-' || ch == '.' || ch == '_' || ch == '~') {
                    body += static_cast<char>(ch);
                } else if (ch == ' ') {
                    body += '+';
                } else {
                    body += '%';
                    body += kHex[ch >> 4];
                    body += kHex[ch & 0x0F];
                }
            }
            // Compares addresses, not texts, so a value equal to its key still gets no "=".
            if (part == &key)
                body += '=';
        }
    }
    return body;
}

// Text that does not parse gives an empty code, so Read still queues it instead of losing it.
std::string CodeOf(const std::string& text) {
    try {
        auto command = Json::Parse<Glimmets::SocketCommand>(text);
        return command ? command->c : std::string();
    } catch (const Json::ParseError&) {
        return {};
    }
}

}  // namespace

// Port 0 lets the system pick a free local UDP port. The work guard keeps io_.run() from returning
// while nothing is pending, and the first receive is queued before the thread starts.
LoopbackClient::LoopbackClient(Ports ports)
    : ports_(ports),
      work_(asio::make_work_guard(io_)),
      tcp_(io_),
      udp_(io_, asio::ip::udp::endpoint(asio::ip::make_address(kLoopback), 0)),
      udpServer_(asio::ip::make_address(kLoopback), ports.udp) {
    ReceiveDatagram();
    thread_ = std::thread([this] { io_.run(); });
}

LoopbackClient::~LoopbackClient() {
    asio::post(io_, [this] {
        asio::error_code ignored;
        tcp_.close(ignored);
        udp_.close(ignored);
    });
    work_.reset();
    io_.stop();
    // After the join no handler runs any more, so the members they reach through this can go.
    thread_.join();
}

// Uses a new HTTP client for each call. Without a response, a default HttpReply comes back instead
// of an exception; SignUp and StartBattle throw on any status but 200.
HttpReply LoopbackClient::Post(const std::string& path, const std::optional<Form>& form) {
    httplib::Client http(kLoopback, ports_.http);
    http.set_connection_timeout(5);
    http.set_read_timeout(5);
    httplib::Headers headers;
    if (!session_.token.empty())
        headers.emplace("Authorization", "Bearer " + session_.token);
    auto result = http.Post(path, headers, form ? EncodeForm(*form) : std::string(),
                            form ? "application/x-www-form-urlencoded" : "");
    if (!result)
        return {};
    return {result->status, result->body};
}

// The password and e-mail are derived from the name. The returned reference is to session_, so a
// later SignUp changes what it shows.
const Glimmets::UserInfoData& LoopbackClient::SignUp(const std::string& name) {
    auto reply = Post("/v1/user/register",
                      Form{{"u", name}, {"p", "pw-" + name}, {"e", name + "@example.test"}});
    if (reply.status != 200)
        throw std::runtime_error("registering " + name + " failed: " + reply.body);
    session_ = *Json::Parse<Glimmets::UserInfoData>(reply.body);
    return session_;
}

int LoopbackClient::StartBattle(int gameMode) {
    auto reply = Post("/v1/battle/start", Form{{"gm", std::to_string(gameMode)}});
    if (reply.status != 200)
        throw std::runtime_error("battle start failed: " + reply.body);
    return Json::Parse<Glimmets::SocketRoomInfo>(reply.body)->roomId;
}

// Replaces any earlier connection. The caller blocks on the future until the posted work is done,
// which is why the lambda may capture the local promise by reference. Messages already queued stay
// in messages_.
void LoopbackClient::Connect() {
    std::promise<asio::error_code> connected;
    asio::post(io_, [this, &connected] {
        asio::error_code error;
        tcp_.close(error);
        partial_.clear();
        writes_.clear();
        {
            // Cleared before connecting, so that WaitClosed waits for the end of the new
            // connection.
            std::lock_guard lock(mutex_);
            closed_ = false;
        }
        tcp_.connect({asio::ip::make_address(kLoopback), ports_.tcp}, error);
        // The new number makes handlers still pending from an earlier connection return without
        // touching this one's state.
        if (!error)
            Read(++connection_);
        connected.set_value(error);
    });
    if (auto error = connected.get_future().get())
        throw std::runtime_error("connecting to the battle server failed: " + error.message());
}

void LoopbackClient::Disconnect() {
    asio::post(io_, [this] {
        asio::error_code ignored;
        tcp_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        tcp_.close(ignored);
    });
    // Closing ends the pending read with an error, and that handler sets closed_.
    WaitClosed();
}

void LoopbackClient::Read(int connection) {
    tcp_.async_read_some(asio::buffer(readBuffer_), [this, connection](asio::error_code error,
                                                                       std::size_t size) {
        if (connection != connection_)
            return;  // a read of a connection replaced since
        std::lock_guard lock(mutex_);
        if (error) {
            closed_ = true;
            changed_.notify_all();
            return;
        }
        partial_.append(readBuffer_.data(), size);
        // TCP keeps no message borders, so a tab ends each message and the rest waits in partial_.
        // If "A\tB" arrives and then "\t", the first read yields A and the second B.
        for (auto tab = partial_.find('\t'); tab != std::string::npos; tab = partial_.find('\t')) {
            std::string text = partial_.substr(0, tab);
            partial_.erase(0, tab + 1);
            std::string code = CodeOf(text);
            // Keep-alives are only counted, so they do not pile up among the messages.
            if (code == "hc")
                ++keepAlives_;
            else
                messages_.push_back({std::move(code), std::move(text)});
        }
        changed_.notify_all();
        // Starting the next read under the lock cannot deadlock, as asio never runs the handler
        // from inside the starting call.
        Read(connection);
    });
}

void LoopbackClient::SendRaw(std::string bytes) {
    asio::post(io_, [this, bytes = std::move(bytes)]() mutable {
        writes_.push_back(std::move(bytes));
        // A size of 1 means no write is under way. Otherwise the running one's handler goes on to
        // this entry, since two overlapping async_write calls could mix their bytes.
        if (writes_.size() == 1)
            WriteNext(connection_);
    });
}

void LoopbackClient::WriteNext(int connection) {
    asio::async_write(tcp_, asio::buffer(writes_.front()),
                      [this, connection](asio::error_code error, std::size_t) {
                          if (connection != connection_)
                              return;  // the connection was replaced meanwhile
                          // The buffer points into the front string, so it is removed only once
                          // the write has ended.
                          writes_.pop_front();
                          if (error)
                              writes_.clear();
                          else if (!writes_.empty())
                              WriteNext(connection);
                      });
}

// An empty result means no reply came in time; otherwise it is the code the server sent.
std::optional<int> LoopbackClient::Authorize(std::chrono::milliseconds timeout) {
    Glimmets::AuthCmd auth;
    auth.t = session_.token;
    Send(auth);
    auto reply = WaitForRecord<Glimmets::AuthorizationMessage>("auth", timeout);
    return reply ? std::optional<int>(reply->code) : std::nullopt;
}

// Sends "r" only after the answer to "j". Each wait has the full timeout, so 2 seconds can become
// 4 in all.
bool LoopbackClient::JoinAndReady(int roomId, std::chrono::milliseconds timeout) {
    Glimmets::IdCommand join;
    join.c = "j";
    join.id = roomId;
    Send(join);
    if (!WaitFor("j", timeout))
        return false;
    Send(Glimmets::SocketCommand{"r", 0});
    return WaitFor("r", timeout).has_value();
}

std::optional<std::string> LoopbackClient::WaitFor(std::string_view code,
                                                   std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    std::optional<std::string> found;
    // The queue is searched at once and again at each wake-up. Only the oldest match is taken:
    // with j, x, r queued, waiting for "r" leaves j and x for later calls.
    changed_.wait_for(lock, timeout, [&] {
        for (auto it = messages_.begin(); it != messages_.end(); ++it) {
            if (it->code == code) {
                found = std::move(it->text);
                messages_.erase(it);
                return true;
            }
        }
        return false;
    });
    return found;
}

// Unlike WaitFor, leaves the message in the queue, so a later WaitFor can still take it.
bool LoopbackClient::Receives(std::string_view code, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] {
        for (const auto& message : messages_)
            if (message.code == code)
                return true;
        return false;
    });
}

int LoopbackClient::KeepAlivesReceived() const {
    std::lock_guard lock(mutex_);
    return keepAlives_;
}

bool LoopbackClient::WaitClosed(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return closed_; });
}

void LoopbackClient::Hello(int roomId) {
    SendDatagram(Glimmets::Datagrams::Encode(Glimmets::UdpHello{UserId(), roomId}));
}

void LoopbackClient::SendDatagram(const Glimmets::Datagrams::Bytes& bytes) {
    // The bytes are copied into the handler, as the caller's buffer may be gone when it runs. Send
    // errors are not reported.
    asio::post(io_, [this, bytes] {
        asio::error_code ignored;
        udp_.send_to(asio::buffer(bytes), udpServer_, 0, ignored);
    });
}

void LoopbackClient::ReceiveDatagram() {
    udp_.async_receive_from(asio::buffer(datagramBuffer_), udpSender_,
                            [this](asio::error_code error, std::size_t size) {
                                // Only a cancelled receive or a closed socket ends the loop; after
                                // other errors it listens again.
                                if (error == asio::error::operation_aborted || !udp_.is_open())
                                    return;
                                if (!error) {
                                    std::lock_guard lock(mutex_);
                                    // Copied out before the next receive, which reuses
                                    // datagramBuffer_.
                                    datagrams_.emplace_back(datagramBuffer_.begin(),
                                                            datagramBuffer_.begin() + size);
                                    changed_.notify_all();
                                }
                                ReceiveDatagram();
                            });
}

std::optional<Glimmets::Datagrams::Bytes> LoopbackClient::NextDatagram(
    std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, timeout, [&] { return !datagrams_.empty(); }))
        return std::nullopt;
    auto bytes = std::move(datagrams_.front());
    datagrams_.pop_front();
    return bytes;
}

}  // namespace devserver::testing
