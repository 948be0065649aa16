#pragma once

#include <array>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "devserver/DevServer.h"
#include "online/protocol/Datagrams.h"
#include "online/protocol/Json.h"
#include "online/protocol/SocketRoomInfo.h"
#include "online/protocol/UserRecords.h"

namespace devserver::testing {

using namespace std::chrono_literals;
using Form = std::vector<std::pair<std::string, std::string>>;

struct HttpReply {
    int status = 0;  // 0: no reply
    std::string body;
};

// A scripted player of the local servers over loopback: the backend over HTTP, the battle
// server over one TCP connection and one UDP socket, as the client uses them. Received
// messages wait in order until a test takes them; keep-alives are only counted.
class LoopbackClient {
public:
    explicit LoopbackClient(Ports ports);
    ~LoopbackClient();
    LoopbackClient(const LoopbackClient&) = delete;
    LoopbackClient& operator=(const LoopbackClient&) = delete;

    // Backend. A form of none sends no body at all; the session's token goes along once known.
    HttpReply Post(const std::string& path, const std::optional<Form>& form = Form{});
    // Registers the account name with a password and e-mail made from it and keeps the session.
    const Glimmets::UserInfoData& SignUp(const std::string& name);
    const Glimmets::UserInfoData& Session() const { return session_; }
    int UserId() const { return session_.user ? session_.user->id : 0; }
    // "/v1/battle/start"; the room to join.
    int StartBattle(int gameMode);

    // Battle server over TCP.
    void Connect();
    void Disconnect();
    // Sends the bytes as they are; SendMessage adds the TAB.
    void SendRaw(std::string bytes);
    void SendMessage(const std::string& text) { SendRaw(text + '\t'); }
    template <class Record>
    void Send(const Record& record) {
        SendMessage(Glimmets::Json::Serialize(record));
    }
    // "auth" with the session's token; the reply's code, or none on time-out.
    std::optional<int> Authorize(std::chrono::milliseconds timeout = 2s);
    // "j" for the room, its reply, then "r".
    bool JoinAndReady(int roomId, std::chrono::milliseconds timeout = 2s);
    // Takes the oldest waiting message with this code, waiting for it; none on time-out.
    std::optional<std::string> WaitFor(std::string_view code,
                                       std::chrono::milliseconds timeout = 2s);
    template <class Record>
    std::optional<Record> WaitForRecord(std::string_view code,
                                        std::chrono::milliseconds timeout = 2s) {
        auto text = WaitFor(code, timeout);
        return text ? Glimmets::Json::Parse<Record>(*text) : std::nullopt;
    }
    // Whether a message with this code arrives within the time, without taking it.
    bool Receives(std::string_view code, std::chrono::milliseconds timeout);
    int KeepAlivesReceived() const;
    // True once the server has closed the connection, waiting up to the time-out.
    bool WaitClosed(std::chrono::milliseconds timeout = 2s);

    // Battle server over UDP.
    void Hello(int roomId);
    void SendDatagram(const Glimmets::Datagrams::Bytes& bytes);
    std::optional<Glimmets::Datagrams::Bytes> NextDatagram(std::chrono::milliseconds timeout = 1s);

private:
    struct Message {
        std::string code;
        std::string text;
    };

    void Read(int connection);
    void WriteNext(int connection);
    void ReceiveDatagram();

    Ports ports_;
    Glimmets::UserInfoData session_;
    asio::io_context io_;
    asio::executor_work_guard<asio::io_context::executor_type> work_;
    asio::ip::tcp::socket tcp_;
    asio::ip::udp::socket udp_;
    asio::ip::udp::endpoint udpServer_;
    asio::ip::udp::endpoint udpSender_;
    std::array<char, 4096> readBuffer_{};
    std::array<std::uint8_t, 2048> datagramBuffer_{};
    std::string partial_;
    std::deque<std::string> writes_;  // I/O thread only
    int connection_ = 0;              // I/O thread only: counts connects
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Message> messages_;
    std::deque<Glimmets::Datagrams::Bytes> datagrams_;
    int keepAlives_ = 0;
    bool closed_ = false;
    std::thread thread_;
};

}  // namespace devserver::testing
