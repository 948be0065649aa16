/*
 * Exercises the TCP client against a real acceptor on the loopback address. Serve accepts one
 * connection on a server thread and hands it to the test's function, while the test thread
 * connects the client and starts its receive loop. What the loop reports lands in a Received
 * object, which the test polls with WaitFor. Three threads can therefore be active at once, and
 * shared results are read under a mutex, through an atomic or after a join. The last test needs no
 * server thread, because it only looks at the results of connecting.
 */
#include "platform/net/AsioTcpClient.h"

#include <gtest/gtest.h>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "tests/platform/TestSupport.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::WaitFor;

// Returns the text before each tab. Neighbouring tabs give an empty part, and text after the last
// tab is dropped as an unfinished message: "a\t\tb\tc" gives "a", "" and "b".
std::vector<std::string> SplitOnTab(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t tab; (tab = text.find('\t', start)) != std::string::npos; start = tab + 1) {
        parts.push_back(text.substr(start, tab - start));
    }
    return parts;
}

// What the client's handlers saw, written on its receive thread.
struct Received {
    // Returns a copy made under the lock, so the test thread can inspect it while the receive
    // thread goes on appending.
    std::string text() const {
        std::lock_guard lock(mutex);
        return bytes;
    }
    // Both handlers write into this object. Chunks are joined in order of arrival and also
    // counted, while loss reasons are kept one by one so that a repeated report would show.
    TcpHandlers Handlers() {
        return {[this](std::string_view chunk) {
                    std::lock_guard lock(mutex);
                    bytes.append(chunk);
                    ++chunks;
                    thread = std::this_thread::get_id();
                },
                [this](const std::string& why) {
                    std::lock_guard lock(mutex);
                    reasons.push_back(why);
                }};
    }
    std::vector<std::string> lost() const {
        std::lock_guard lock(mutex);
        return reasons;
    }

    // Mutable so that the const readers can lock it. The fields chunks and thread have no reader
    // of their own, so a test that looks at them takes this lock itself.
    mutable std::mutex mutex;
    std::string bytes;
    int chunks = 0;
    std::thread::id thread;
    std::vector<std::string> reasons;
};

class AsioTcpClientTest : public ::testing::Test {
protected:
    std::uint16_t Port() const { return acceptor_.local_endpoint().port(); }

    void ConnectClient() {
        // Connect returns an error code, so false means success.
        ASSERT_FALSE(client_.Connect("127.0.0.1", Port(), 2s));
        EXPECT_EQ(client_.RemoteEndpoint(), "127.0.0.1:" + std::to_string(Port()));
    }

    // Runs the server side on its own thread with the accepted connection.
    void Serve(std::function<void(asio::ip::tcp::socket&)> serve) {
        // accept() blocks until a client arrives, hence the separate thread. The function is moved
        // into it because the thread outlives this call.
        server_ = std::thread([this, serve = std::move(serve)] {
            asio::ip::tcp::socket connection = acceptor_.accept();
            serve(connection);
        });
    }

    // The client is closed before the join because a server function that ends in ReadUntilClosed
    // returns only once the client's side has gone; joining first would hang. Tests that have
    // already joined the server leave it not joinable.
    void TearDown() override {
        client_.Close();
        if (server_.joinable())
            server_.join();
    }

    asio::io_context io_;
    // Port 0 lets the system pick a free port, which Port() then reads back. The acceptor listens
    // from its construction, so the client may connect before the server thread reaches accept().
    asio::ip::tcp::acceptor acceptor_{io_, {asio::ip::make_address("127.0.0.1"), 0}};
    std::thread server_;
    AsioTcpClient client_;
};

// Throws away what arrives until a read fails, which includes the end of the stream. Ending a
// server function with it keeps the connection open, so the client sees no loss while the test is
// still checking.
void ReadUntilClosed(asio::ip::tcp::socket& connection) {
    std::array<char, 4096> buffer;
    std::error_code error;
    while (!error)
        connection.read_some(asio::buffer(buffer), error);
}

TEST_F(AsioTcpClientTest, DeliversChunksOnItsOwnThreadForTheCallerToReassemble) {
    Serve([](asio::ip::tcp::socket& connection) {
        for (std::string_view chunk : {"hel", "lo\twor", "ld\t\t!", "\t"}) {
            asio::write(connection, asio::buffer(chunk));
            // The pauses keep the writes from merging into a single read, which the check for more
            // than one chunk depends on.
            std::this_thread::sleep_for(20ms);
        }
        ReadUntilClosed(connection);
    });
    ConnectClient();
    Received received;
    ASSERT_TRUE(client_.StartReceiving(received.Handlers()));
    EXPECT_FALSE(client_.StartReceiving(received.Handlers())) << "a second receive loop started";

    // The four chunks join to "hello\tworld\t\t!\t", which is 15 bytes.
    ASSERT_TRUE(WaitFor([&] { return received.text().size() == 15; }));
    EXPECT_EQ(SplitOnTab(received.text()), (std::vector<std::string>{"hello", "world", "", "!"}));
    std::lock_guard lock(received.mutex);
    EXPECT_GT(received.chunks, 1);
    EXPECT_NE(received.thread, std::this_thread::get_id());
}

TEST_F(AsioTcpClientTest, ConcurrentSendersNeverInterleaveTheirMessages) {
    constexpr int kSenders = 8;
    constexpr int kMessagesEach = 12;
    constexpr std::size_t kMessageBytes = 48 * 1024;  // far beyond one write call
    // The extra byte is the closing tab of each message: 8 * 12 * 49153 = 4718688 bytes.
    constexpr std::size_t kTotal = kSenders * kMessagesEach * (kMessageBytes + 1);
    std::string arrived;
    Serve([&](asio::ip::tcp::socket& connection) {
        // Sized beforehand because asio::read fills the whole buffer, so it returns once every
        // expected byte is in.
        arrived.resize(kTotal);
        asio::read(connection, asio::buffer(arrived));
    });
    ConnectClient();

    std::atomic<int> failures{0};
    std::vector<std::thread> senders;
    for (int s = 0; s < kSenders; ++s) {
        senders.emplace_back([&, s] {
            // Each sender repeats a letter of its own, 'A' to 'H', so a foreign byte inside a
            // message gives mixing away.
            std::string message(kMessageBytes, static_cast<char>('A' + s));
            message += '\t';
            for (int m = 0; m < kMessagesEach; ++m) {
                if (!client_.Send(message))
                    ++failures;
            }
        });
    }
    for (auto& sender : senders)
        sender.join();
    // The server thread writes into arrived, so it may be read only after this join.
    server_.join();

    EXPECT_EQ(failures, 0);
    std::map<char, int> messagesBySender;
    for (const std::string& message : SplitOnTab(arrived)) {
        // Checked first because front() below needs a message that is not empty.
        ASSERT_EQ(message.size(), kMessageBytes);
        ASSERT_EQ(message.find_first_not_of(message.front()), std::string::npos)
            << "bytes interleaved";
        ++messagesBySender[message.front()];
    }
    EXPECT_EQ(messagesBySender.size(), static_cast<std::size_t>(kSenders));
    for (const auto& [sender, count] : messagesBySender)
        EXPECT_EQ(count, kMessagesEach) << sender;
}

TEST_F(AsioTcpClientTest, CloseStopsABlockedReceiveLoopWithoutReportingALoss) {
    Serve(ReadUntilClosed);
    ConnectClient();
    Received received;
    ASSERT_TRUE(client_.StartReceiving(received.Handlers()));
    std::this_thread::sleep_for(20ms);  // let the loop block in its read

    client_.Close();
    // Closing again must change nothing; TearDown closes once more after this.
    client_.Close();
    EXPECT_FALSE(client_.Send("late\t"));
    EXPECT_EQ(client_.RemoteEndpoint(), "");
    EXPECT_TRUE(received.lost().empty());
}

TEST_F(AsioTcpClientTest, CloseFromInsideAHandlerIsSafe) {
    Serve([](asio::ip::tcp::socket& connection) {
        asio::write(connection, asio::buffer(std::string_view("bye\t")));
        ReadUntilClosed(connection);
    });
    ConnectClient();
    std::atomic<int> calls{0};
    std::vector<std::string> lost;
    // This handler closes the client from the receive thread itself. A thread cannot join itself,
    // so the loop is left for the later Close on the test thread to join.
    ASSERT_TRUE(client_.StartReceiving({[&](std::string_view) {
                                            ++calls;
                                            client_.Close();
                                        },
                                        [&](const std::string& why) { lost.push_back(why); }}));
    ASSERT_TRUE(WaitFor([&] { return calls > 0; }));
    client_.Close();  // joins the finished loop
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(lost.empty());
}

TEST_F(AsioTcpClientTest, ServerClosingIsReportedAsALostConnectionOnce) {
    engine::LogCapture log;
    Serve([](asio::ip::tcp::socket& connection) { connection.close(); });
    ConnectClient();
    Received received;
    ASSERT_TRUE(client_.StartReceiving(received.Handlers()));

    ASSERT_TRUE(WaitFor([&] { return !received.lost().empty(); }));
    server_.join();
    // Leaves time for a second report to turn up. The comparison with a one-element list would
    // then fail.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(received.lost(), std::vector<std::string>{"closed by the peer"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "TCP connection lost: closed by the peer"));
    EXPECT_FALSE(client_.Send("after\t")) << "a write to a closed peer eventually fails";
}

TEST(AsioTcpClientConnectTest, ReportsConnectFailuresAsErrors) {
    asio::io_context io;
    std::uint16_t closedPort;
    {
        // Borrows a free port and gives it back at the end of the block, so that nothing listens
        // there when the client tries it.
        asio::ip::tcp::acceptor probe(io, {asio::ip::make_address("127.0.0.1"), 0});
        closedPort = probe.local_endpoint().port();
    }
    AsioTcpClient refused;
    EXPECT_EQ(refused.Connect("127.0.0.1", closedPort, 2s), asio::error::connection_refused);
    EXPECT_FALSE(refused.Send("x"));
    EXPECT_FALSE(refused.StartReceiving({}));

    // Nobody calls accept() on this one. The system completes the handshake for a listening
    // socket, so connecting still succeeds.
    asio::ip::tcp::acceptor listening(io, {asio::ip::make_address("127.0.0.1"), 0});
    AsioTcpClient noTime;
    EXPECT_EQ(noTime.Connect("127.0.0.1", listening.local_endpoint().port(), 0ms),
              asio::error::timed_out);

    AsioTcpClient unknownHost;
    // Only some error is expected, since the code depends on the resolver. The .invalid domain is
    // reserved and never resolves.
    EXPECT_TRUE(unknownHost.Connect("no-such-host.invalid", 80, 2s));

    AsioTcpClient closed;
    // A Close before the first Connect is remembered and makes that Connect fail, though the port
    // is listening.
    closed.Close();
    EXPECT_EQ(closed.Connect("127.0.0.1", listening.local_endpoint().port(), 2s),
              asio::error::operation_aborted);

    AsioTcpClient twice;
    EXPECT_FALSE(twice.Connect("127.0.0.1", listening.local_endpoint().port(), 2s));
    EXPECT_EQ(twice.Connect("127.0.0.1", listening.local_endpoint().port(), 2s),
              asio::error::already_started);
}

}  // namespace
}  // namespace platform
