/*
 * Checks the socket and timer fakes that other tests can use in place of the network. A
 * FakeSocketFactory hands out clients, sockets and timers and also keeps them in lists, so a test
 * can use an object through the creating call and steer its fake through the list. Deliver passes
 * data to the handlers on another thread, and WaitDelivered must come before the results are read.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "platform/net/FakeSocketFactory.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(FakeSocketsTest, TcpDeliversOnItsOwnThreadAndRecordsSends) {
    FakeSocketFactory factory;
    // The setup function runs on clients the factory creates, so the failing result is in place
    // before the test calls Connect. Setting it to null below brings back the normal, succeeding
    // client.
    factory.SetTcpSetup([](FakeTcpClient& client) {
        client.SetConnectResult(std::make_error_code(std::errc::connection_refused));
    });
    auto refused = factory.CreateTcpClient();
    EXPECT_EQ(refused->Connect("battle", 7000, 1s), std::errc::connection_refused);
    EXPECT_FALSE(refused->Send("auth\t"));

    factory.SetTcpSetup(nullptr);
    auto client = factory.CreateTcpClient();
    ASSERT_FALSE(client->Connect("battle", 7000, 1s));
    EXPECT_EQ(client->RemoteEndpoint(), "battle:7000");
    std::mutex mutex;
    std::string received;
    std::thread::id receivedOn;
    ASSERT_TRUE(client->StartReceiving({[&](std::string_view bytes) {
                                            std::lock_guard lock(mutex);
                                            received.append(bytes);
                                            receivedOn = std::this_thread::get_id();
                                        },
                                        nullptr}));
    EXPECT_TRUE(client->Send("{\"c\":\"auth\"}\t"));

    // Index 1, because the refused client above was created first and stays in the list.
    auto fake = factory.TcpClients().at(1);
    // One message cut in two, as a TCP stream may do; the handler has to join the pieces.
    fake->Deliver("{\"c\":\"au");
    fake->Deliver("th\"}\t");
    fake->WaitDelivered();
    // Locked only after WaitDelivered, since the handler needs the same mutex and the wait would
    // never end if the test held it.
    std::lock_guard lock(mutex);
    EXPECT_EQ(received, "{\"c\":\"auth\"}\t");
    EXPECT_NE(receivedOn, std::this_thread::get_id());
    EXPECT_EQ(fake->Sent(), std::vector<std::string>{"{\"c\":\"auth\"}\t"});
}

TEST(FakeSocketsTest, LostAndClosedConnectionsStopDeliveringAndSending) {
    FakeTcpClient client;
    ASSERT_FALSE(client.Connect("battle", 7000, 1s));
    std::atomic<int> data{0};
    std::vector<std::string> lost;
    ASSERT_TRUE(client.StartReceiving(
        {[&](std::string_view) { ++data; }, [&](const std::string& why) { lost.push_back(why); }}));

    client.DropConnection("reset");
    // The connection is already lost, so neither these bytes nor the second drop may reach the
    // handlers.
    client.Deliver("late");
    client.DropConnection("again");
    client.WaitDelivered();
    EXPECT_EQ(data, 0);
    EXPECT_EQ(lost, std::vector<std::string>{"reset"});
    EXPECT_FALSE(client.Send("x"));
    EXPECT_FALSE(client.IsConnected());

    FakeTcpClient closing;
    ASSERT_FALSE(closing.Connect("battle", 7000, 1s));
    // Closes the client from inside its own data handler. WaitDelivered must still return with
    // "second" queued behind it.
    ASSERT_TRUE(closing.StartReceiving({[&](std::string_view) { closing.Close(); }, nullptr}));
    closing.Deliver("first");
    closing.Deliver("second");
    closing.WaitDelivered();
    EXPECT_TRUE(closing.IsClosed());
    EXPECT_FALSE(closing.StartReceiving({}));
}

TEST(FakeSocketsTest, UdpAndTimerRunTheirCallbacksOffTheTestThread) {
    FakeSocketFactory factory;
    auto socket = factory.CreateUdpSocket();
    ASSERT_FALSE(socket->Connect("battle", 6931, 1s));
    // Neither this nor deliveredOn has a lock: they are written on the delivery thread and read
    // only after WaitDelivered.
    std::vector<std::vector<std::uint8_t>> datagrams;
    std::thread::id deliveredOn;
    ASSERT_TRUE(socket->StartReceiving({[&](std::vector<std::uint8_t> datagram) {
                                            datagrams.push_back(std::move(datagram));
                                            deliveredOn = std::this_thread::get_id();
                                        },
                                        nullptr}));
    const std::vector<std::uint8_t> hello = {'u', 'a', 7, 0, 0, 0, 2, 1, 0, 0};
    EXPECT_TRUE(socket->Send(hello));
    auto fake = factory.UdpSockets().at(0);
    fake->Deliver({'s', 'i', 1});
    fake->WaitDelivered();
    EXPECT_EQ(fake->Sent(), std::vector<std::vector<std::uint8_t>>{hello});
    EXPECT_EQ(datagrams, (std::vector<std::vector<std::uint8_t>>{{'s', 'i', 1}}));
    EXPECT_NE(deliveredOn, std::this_thread::get_id());

    auto timer = factory.CreatePeriodicTimer();
    auto fakeTimer = factory.Timers().at(0);
    std::thread::id tickedOn;
    int ticks = 0;
    // Of the three calls to Fire, only the one between Start and Stop may run the callback, which
    // leaves ticks at 1.
    fakeTimer->Fire();  // not started yet
    timer->Start(2500ms, [&] {
        ++ticks;
        tickedOn = std::this_thread::get_id();
    });
    // The interval is only recorded. Ticks come from Fire, so the test does not wait 2.5 seconds.
    EXPECT_EQ(fakeTimer->Interval(), 2500ms);
    // The callback has finished when this returns, which is why ticks can be a plain int.
    fakeTimer->Fire();
    timer->Stop();
    fakeTimer->Fire();
    EXPECT_EQ(ticks, 1);
    EXPECT_NE(tickedOn, std::this_thread::get_id());
    EXPECT_FALSE(fakeTimer->IsRunning());
}

}  // namespace
}  // namespace platform
