/*
 * Exercises the UDP socket over loopback, against an echo server or against a port where nobody
 * listens. The socket's receive loop calls the handlers of a Datagrams object on another thread,
 * and the tests wait for its count or for a log line before they compare. Each test closes the
 * socket before it locks the results for the final checks.
 */
#include "platform/net/AsioUdpSocket.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "tests/platform/TestSupport.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
using testing::WaitFor;

struct Datagrams {
    DatagramHandlers Handlers() {
        // Keeps each datagram as an element of its own, so that a merged or split one would show
        // in the comparison.
        return {[this](Bytes datagram) {
                    std::lock_guard lock(mutex);
                    received.push_back(std::move(datagram));
                },
                [this](const std::string&) {
                    std::lock_guard lock(mutex);
                    ++lost;
                }};
    }
    std::size_t Count() {
        std::lock_guard lock(mutex);
        return received.size();
    }

    std::mutex mutex;
    std::vector<Bytes> received;
    int lost = 0;
};

// Echoes every datagram back to its sender until it receives "stop".
class UdpEcho {
public:
    UdpEcho()
        : thread_([this] {
              std::array<std::uint8_t, 2048> buffer;
              for (;;) {
                  asio::ip::udp::endpoint from;
                  // Blocks with no time limit, so only a datagram can wake the thread; the
                  // destructor relies on that.
                  std::size_t size = socket_.receive_from(asio::buffer(buffer), from);
                  if (Bytes(buffer.begin(), buffer.begin() + size) == Bytes{'s', 't', 'o', 'p'})
                      return;
                  socket_.send_to(asio::buffer(buffer.data(), size), from);
              }
          }) {}
    // Wakes the blocked receive with a "stop" datagram from a temporary socket, then joins.
    // Without it the join would wait for ever.
    ~UdpEcho() {
        asio::ip::udp::socket stopper(io_, asio::ip::udp::v4());
        stopper.send_to(asio::buffer(std::string_view("stop")), socket_.local_endpoint());
        thread_.join();
    }
    std::uint16_t Port() const { return socket_.local_endpoint().port(); }

private:
    asio::io_context io_;
    asio::ip::udp::socket socket_{io_, {asio::ip::make_address("127.0.0.1"), 0}};
    // Declared last because the thread uses io_ and socket_ as soon as it starts, so both must be
    // constructed before it.
    std::thread thread_;
};

TEST(AsioUdpSocketTest, SendsAndReceivesDatagramsWhole) {
    UdpEcho echo;
    AsioUdpSocket socket;
    ASSERT_FALSE(socket.Connect("127.0.0.1", echo.Port(), 2s));
    Datagrams datagrams;
    ASSERT_TRUE(socket.StartReceiving(datagrams.Handlers()));

    // Datagrams of 10, 2 and 1200 bytes. All fit the echo server's 2048-byte buffer, and none
    // equals its stop word.
    const std::vector<Bytes> sent = {
        {'u', 'a', 7, 0, 0, 0, 2, 1, 0, 0}, {'p', 'p'}, Bytes(1200, 0xAB)};
    for (const Bytes& datagram : sent)
        EXPECT_TRUE(socket.Send(datagram));
    ASSERT_TRUE(WaitFor([&] { return datagrams.Count() == sent.size(); }));

    // Closed before the lock is taken: a handler waiting for the mutex could not finish if Close
    // waited for it with the lock held.
    socket.Close();
    std::lock_guard lock(datagrams.mutex);
    EXPECT_EQ(datagrams.received, sent);  // loopback keeps the order
    EXPECT_EQ(datagrams.lost, 0);
}

TEST(AsioUdpSocketTest, CloseStopsABlockedReceiveLoop) {
    UdpEcho echo;
    AsioUdpSocket socket;
    ASSERT_FALSE(socket.Connect("127.0.0.1", echo.Port(), 2s));
    Datagrams datagrams;
    ASSERT_TRUE(socket.StartReceiving(datagrams.Handlers()));
    // Gives the loop time to block in its read, which is the state Close has to break.
    std::this_thread::sleep_for(20ms);

    socket.Close();
    socket.Close();
    EXPECT_FALSE(socket.Send(Bytes{1}));
    std::lock_guard lock(datagrams.mutex);
    EXPECT_TRUE(datagrams.received.empty());
    EXPECT_EQ(datagrams.lost, 0);
}

TEST(AsioUdpSocketTest, RefusedDatagramsAreLoggedAndTheLoopGoesOn) {
    asio::io_context io;
    std::uint16_t closedPort;
    {
        // Finds a free port and releases it at the end of the block, so that datagrams sent there
        // are refused.
        asio::ip::udp::socket probe(io, {asio::ip::make_address("127.0.0.1"), 0});
        closedPort = probe.local_endpoint().port();
    }
    engine::LogCapture log;
    AsioUdpSocket socket;
    // Succeeds although nobody listens, because connecting a UDP socket only sets its peer and
    // sends nothing.
    ASSERT_FALSE(socket.Connect("127.0.0.1", closedPort, 2s));
    Datagrams datagrams;
    ASSERT_TRUE(socket.StartReceiving(datagrams.Handlers()));

    socket.Send(Bytes{'u', 'a'});  // the port unreachable reply arrives as a receive error
    ASSERT_TRUE(
        WaitFor([&] { return log.Contains(engine::LogLevel::Error, "UDP receive failed"); }));
    socket.Send(Bytes{'u', 'a'});
    socket.Close();
    std::lock_guard lock(datagrams.mutex);
    // A refused datagram is logged as an error but does not count as a loss, so the lost handler
    // must not have run.
    EXPECT_EQ(datagrams.lost, 0);
}

}  // namespace
}  // namespace platform
