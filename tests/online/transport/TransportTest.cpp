/*
 * Checks the connection to the battle server from the cutting of messages up to reconnecting, over
 * fake sockets and timers. A battle-start reply opens a TCP client, which sends the login token;
 * the server's answer either opens the connection for sending or closes it, and from then on a
 * watchdog measures silence. The fakes deliver on their own threads while the service finishes its
 * work in frames, so a test has to wait for a delivery or a condition before it steps time. The
 * last fixture puts the same transport on the real facade and counts the HTTP requests that
 * reconnecting makes.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "content/online/TransportContent.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tweens.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/services/ServiceLocator.h"
#include "online/data/PvpPersistentSceneData.h"
#include "online/events/OnlineEvents.h"
#include "online/protocol/Datagrams.h"
#include "online/transport/MessageFramer.h"
#include "online/transport/SocketConnectionService.h"
#include "online/transport/TransportEvents.h"
#include "online/user/UserDataService.h"
#include "platform/net/FakeSocketFactory.h"
#include "platform/net/FakeTcpClient.h"
#include "platform/net/FakeUdpSocket.h"
#include "tests/online/support/BackendWorld.h"

namespace Glimmets {
namespace {

TEST(MessageFramerTest, CutsMessagesOnTabsAcrossReads) {
    struct Case {
        std::vector<std::string> reads;
        std::vector<std::string> messages;
        std::string pending;
    };
    // A tab ends a message and the rest waits for the next read: "A", "B", "\tC" gives the single
    // message "AB" and leaves "C" pending. Two tabs in a row give two empty messages, not none.
    for (const Case& c : {Case{{"A\tB\t"}, {"A", "B"}, ""}, Case{{"A\tB", "C\t"}, {"A", "BC"}, ""},
                          Case{{"A\t"}, {"A"}, ""}, Case{{"\t\t"}, {"", ""}, ""},
                          Case{{"A", "B", "\tC"}, {"AB"}, "C"}, Case{{"ü\t"}, {"ü"}, ""}}) {
        MessageFramer framer;
        std::vector<std::string> seen;
        for (const auto& read : c.reads)
            EXPECT_TRUE(framer.Feed(read, [&](std::string&& m) { seen.push_back(m); }));
        EXPECT_EQ(seen, c.messages);
        EXPECT_EQ(framer.pending(), c.pending);
    }
}

TEST(MessageFramerTest, AMessageOverOneMebibyteWithoutItsTabIsRefused) {
    MessageFramer framer;
    // Two chunks make exactly 1048576 bytes, which is still accepted. One byte more is refused,
    // and the collected text is dropped with it.
    std::string chunk(512 * 1024, 'x');
    EXPECT_TRUE(framer.Feed(chunk, [](std::string&&) {}));
    EXPECT_TRUE(framer.Feed(chunk, [](std::string&&) {}));
    EXPECT_FALSE(framer.Feed("x", [](std::string&&) {}));
    EXPECT_TRUE(framer.pending().empty());
}

class TransportTest : public ::testing::Test {
protected:
    TransportTest() {
        // Set before the service is created, so that it finds the fake factory and opens no real
        // socket.
        TransportSettings::Current().socketFactory = factory;
        world.Create("locator").AddComponent<ServiceLocator>();
        engine::BuildScope build;
        auto& events = world.Create("events");
        battleStart = &events.AddComponent<BattleStartReceivedEvent>();
        connected = &events.AddComponent<SocketConnectedEvent>();
        disconnected = &events.AddComponent<SocketDisconnectedEvent>();
        events.AddComponent<SocketMessageReceivedEvent>();
        events.AddComponent<UdpMessageReceivedEvent>();
        freeze = &events.AddComponent<FreezeBattleEvent>();
        userData = &world.Create("user").AddComponent<UserDataService>();
        transport = &world.Create("transport").AddComponent<SocketConnectionService>();
    }
    void SetUp() override {
        // The token is what the auth message must carry; the user id 7 turns up again in the UDP
        // hello.
        userData->userData.userInfoData = UserInfoData{"tok", 3600, "", User{7, "hash"}};
        ServiceLocator::Instance()->Resolve();
        connected->Subscribe([this](SocketRoomInfo) { ++connects; });
        disconnected->Subscribe([this](bool) { ++disconnects; });
    }
    // The settings are static, so the fake would otherwise stay in place for later tests.
    ~TransportTest() override { TransportSettings::Current().socketFactory.reset(); }

    // Frames until the condition holds; the fakes deliver on threads of their own.
    bool Until(const std::function<bool()>& condition) {
        // At most 3000 frames with at least 1 ms between them, so a condition that fails takes
        // three seconds or more. It is tested once more after the last frame.
        for (int i = 0; i < 3000; ++i) {
            if (condition())
                return true;
            world.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }
    // The newest client, or null before the first connection. Each connection opens a client of
    // its own, so an earlier one has to be held by the caller.
    std::shared_ptr<platform::FakeTcpClient> Tcp() {
        auto clients = factory->TcpClients();
        return clients.empty() ? nullptr : clients.back();
    }
    void StartRoom() {
        // Counted before the event fires; otherwise the client of an earlier room, which has
        // already sent something, would satisfy the wait at once.
        std::size_t before = factory->TcpClients().size();
        battleStart->Fire(R"({"host":"10.0.0.5","port":"6930","roomId":5})");
        ASSERT_TRUE(
            Until([&] { return factory->TcpClients().size() > before && !Tcp()->Sent().empty(); }));
    }
    // Code 0 accepts and any other refuses. The answer is only handed to the delivery thread here,
    // so the caller still has to wait for its effect.
    void Authorize(int code = 0) {
        StartRoom();
        EXPECT_EQ(Tcp()->Sent().front(), "{\"c\":\"auth\",\"t\":\"tok\"}\t");
        Tcp()->Deliver(R"({"c":"auth","code":)" + std::to_string(code) + R"(,"message":"nope"})" +
                       "\t");
    }
    // Connected, with the main-thread half of the authorisation done.
    bool Authorised() {
        // The log keeps the lines of earlier connections, so the wait is for one more than those
        // already seen. The count goes up only on success, and the comparison after it always
        // holds; it merely fits the increment into the expression.
        return Until([&] {
                   return Count("Battle server authorised the connection") == authorisations + 1;
               }) &&
               ++authorisations > 0;
    }
    int Count(const std::string& line) {
        int count = 0;
        for (const auto& entry : world.log().Entries())
            count += entry.text == line;
        return count;
    }
    // There is no backend in this fixture, so requests are counted by the log line that goes with
    // them.
    int MatchmakingRequests() { return Count("Request MatchMaking"); }

    engine::testing::TestWorld world;
    std::shared_ptr<platform::FakeSocketFactory> factory =
        std::make_shared<platform::FakeSocketFactory>();
    BattleStartReceivedEvent* battleStart = nullptr;
    SocketConnectedEvent* connected = nullptr;
    SocketDisconnectedEvent* disconnected = nullptr;
    FreezeBattleEvent* freeze = nullptr;
    UserDataService* userData = nullptr;
    SocketConnectionService* transport = nullptr;
    // Atomic, so that the counters hold whichever thread fires the events.
    std::atomic<int> connects{0};
    std::atomic<int> disconnects{0};
    int authorisations = 0;
};

TEST_F(TransportTest, AcceptedAuthorisationConnectsAndOpensTheSendGate) {
    // Before the authorisation a message is refused and not queued: the later check finds only
    // what was sent afterwards as the last message.
    EXPECT_FALSE(transport->Send("early"));
    Authorize(0);
    ASSERT_TRUE(Authorised());
    EXPECT_EQ(connects.load(), 1);
    EXPECT_EQ(transport->RoomInfo().roomId, 5);
    EXPECT_TRUE(transport->Send("{\"c\":\"j\"}"));
    EXPECT_EQ(Tcp()->Sent().back(), "{\"c\":\"j\"}\t");
    // The token with its closing quote is how it stands in the auth message, so this catches that
    // message being written to the log.
    EXPECT_FALSE(world.log().Contains("tok\""));
}

TEST_F(TransportTest, RefusedAuthorisationClosesAndTellsTheWaitingRoom) {
    Authorize(3);
    // Waiting for the event covers both the delivery thread and the frames. After a refusal the
    // state must be Disconnected, with the client closed and no connected event fired.
    ASSERT_TRUE(Until([&] { return disconnects.load() == 1; }));
    EXPECT_EQ(transport->State(), SocketState::Disconnected);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "Authorization Failed, 3, nope"));
    EXPECT_EQ(connects.load(), 0);
    EXPECT_TRUE(Tcp()->IsClosed());
}

TEST_F(TransportTest, AnEmptyTokenNeverStaysConnecting) {
    userData->userData.userInfoData->token.clear();
    // StartRoom cannot be used here: it waits for a sent message, and without a token the client
    // is opened but sends nothing.
    battleStart->Fire(R"({"host":"10.0.0.5","port":"6930","roomId":5})");
    ASSERT_TRUE(Until([&] { return disconnects.load() == 1; }));
    EXPECT_TRUE(world.log().Contains("No token. Should log in first"));
    EXPECT_TRUE(Tcp()->Sent().empty());
    EXPECT_EQ(transport->State(), SocketState::Disconnected);
}

TEST_F(TransportTest, BadBattleStartRepliesAreNotConnected) {
    // In turn an empty host, port 0, a port above 65535, a port that is no number and broken JSON.
    // Each must be refused with one log line and before a client is opened.
    for (const char* reply :
         {R"({"host":"","port":"6930","roomId":1})", R"({"host":"h","port":"0","roomId":1})",
          R"({"host":"h","port":"70000","roomId":1})", R"({"host":"h","port":"x1"})", "{oops"}) {
        battleStart->Fire(reply);
        world.Step(0.3);
    }
    EXPECT_TRUE(factory->TcpClients().empty());
    int refused = 0;
    for (const auto& entry : world.log().Entries())
        refused += entry.text.find("no usable server") != std::string::npos;
    EXPECT_EQ(refused, 5);
}

TEST_F(TransportTest, ARoomFromTheBackendEndsTheLobbysHoldOnTheAppliedMode) {
    // The flag is static. A reply without a usable server has to leave it set; only a room that is
    // really entered clears it.
    PvpPersistentSceneData::AppliedModePending = true;
    battleStart->Fire("{oops");
    world.Step(0.1);
    EXPECT_TRUE(PvpPersistentSceneData::AppliedModePending);
    StartRoom();
    EXPECT_FALSE(PvpPersistentSceneData::AppliedModePending);
}

TEST_F(TransportTest, TheHelloNamesUserAndRoom) {
    Authorize(0);
    ASSERT_TRUE(Authorised());
    // 258 is 0x0102, so the bytes 02 01 00 00 show the low byte first, and user 7 becomes 07 00 00
    // 00. The room of the reply, 5, would fill one byte and prove no order.
    transport->RoomId = 258;
    transport->StartListeningUDP();
    // A second call sends the hello again and is not ignored, hence two equal datagrams.
    transport->StartListeningUDP();
    auto sent = factory->UdpSockets().back()->Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (std::vector<std::uint8_t>{0x75, 0x61, 0x07, 0x00, 0x00, 0x00, 0x02, 0x01,
                                                  0x00, 0x00}));
    EXPECT_EQ(sent[1], sent[0]);
}

TEST_F(TransportTest, TheKeepAliveTickRepeatsTheHelloUntilADatagramAnswersIt) {
    Authorize(0);
    ASSERT_TRUE(Authorised());
    transport->RoomId = 258;
    // Socket and timer are taken after the authorisation, from the newest connection. The fake
    // timer ticks only when fired, so the count of hellos does not depend on time.
    auto udp = factory->UdpSockets().back();
    auto timer = factory->Timers().back();
    timer->Fire();
    EXPECT_TRUE(udp->Sent().empty()) << "no hello before the UDP traffic starts";
    transport->StartListeningUDP();
    // Six ticks, but five datagrams: the first hello and four repeats. The last two ticks send
    // nothing.
    for (int tick = 0; tick < 6; ++tick)
        timer->Fire();
    auto sent = udp->Sent();
    ASSERT_EQ(sent.size(), 5u) << "the lost hello again at each tick, four times at most";
    for (const auto& hello : sent)
        EXPECT_EQ(hello, sent[0]);
    // Starting again sends the sixth datagram and resets the limit, so the next tick adds a
    // seventh.
    transport->StartListeningUDP();
    timer->Fire();
    EXPECT_EQ(udp->Sent().size(), 7u) << "a new hello is repeated afresh";
    udp->Deliver(Datagrams::Encode(PingDatagram{1}));
    // The datagram arrives on another thread; without this wait the tick could come before it and
    // repeat the hello once more.
    udp->WaitDelivered();
    timer->Fire();
    EXPECT_EQ(udp->Sent().size(), 7u) << "answered: the server has placed this client";
}

TEST_F(TransportTest, SilenceInBattleLosesTheConnectionOnceThenMatchmakingRepeats) {
    Authorize(0);
    ASSERT_TRUE(Authorised());
    EXPECT_FLOAT_EQ(transport->DisconnectCheckDuration(), 35.5f);
    // Unfreezing marks the start of the battle, which cuts the allowed silence from 35.5 s to 5 s.
    freeze->Fire(false);
    EXPECT_FLOAT_EQ(transport->DisconnectCheckDuration(), 5.0f);
    // The message restarts the silence. Waiting for the delivery and then running a frame lets the
    // main thread take it in before time is stepped.
    Tcp()->Deliver("{\"c\":\"hc\"}\t");
    Tcp()->WaitDelivered();
    world.Frame();
    // 4.8 s is still within the 5 s; the next step makes it 5.1 s and loses the connection.
    world.Step(4.8);
    EXPECT_EQ(transport->State(), SocketState::Connected);
    world.Step(0.3);
    EXPECT_EQ(transport->State(), SocketState::Disconnected);
    EXPECT_EQ(disconnects.load(), 1);
    int before = MatchmakingRequests();
    world.Step(2.0);
    // One request each half second gives four in 2 s. The disconnected event must not fire again
    // for these attempts.
    EXPECT_EQ(MatchmakingRequests() - before, 4);
    EXPECT_EQ(disconnects.load(), 1);
}

TEST_F(TransportTest, SilenceFromBeforeTheUnfreezeIsLostAtTheInBattleDuration) {
    struct Case {
        float silentBeforeUnfreeze;
        float connectedAfterUnfreeze;  // 5 s after the last keep-alive, less the silence so far
    };
    // Silence counts from the last message, not from the unfreeze. In the first case 2.0 + 2.8 =
    // 4.8 s is still connected and 5.1 s is not. In the second, 8 s are already over the limit,
    // yet the state changes only once time moves on.
    for (const Case& c : {Case{2.0f, 2.8f}, Case{8.0f, 0.0f}}) {
        // The second pass relies on a new connection going back to the loading duration: 8 s of
        // silence would otherwise end it before the unfreeze.
        Authorize(0);
        ASSERT_TRUE(Authorised());
        int lost = disconnects.load();
        Tcp()->Deliver("{\"c\":\"hc\"}\t");
        Tcp()->WaitDelivered();
        world.Frame();
        world.Step(c.silentBeforeUnfreeze);
        ASSERT_EQ(transport->State(), SocketState::Connected) << "loading allows 35.5 s";
        freeze->Fire(false);
        world.Step(c.connectedAfterUnfreeze);
        EXPECT_EQ(transport->State(), SocketState::Connected) << c.silentBeforeUnfreeze;
        world.Step(0.3);
        EXPECT_EQ(transport->State(), SocketState::Disconnected) << c.silentBeforeUnfreeze;
        EXPECT_EQ(disconnects.load(), lost + 1);
    }
}

TEST_F(TransportTest, TheWatchdogIsArmedAtAuthorisationAndSurvivesKillAll) {
    Authorize(0);
    ASSERT_TRUE(Authorised());
    world.Frame();
    // The watchdog must not depend on a tween, since ending them all would leave a dead connection
    // unnoticed.
    engine::Tweens::KillAll();
    // No message follows the authorisation, so the time runs from there: 35 s is within the 35.5 s
    // and 36 s is past it.
    world.Step(35.0);
    EXPECT_EQ(transport->State(), SocketState::Connected);
    world.Step(1.0);
    EXPECT_EQ(transport->State(), SocketState::Disconnected);
}

TEST_F(TransportTest, TheEndGameMessageGivesTheWatchdogTheLoadingDurationAgain) {
    Authorize(0);
    ASSERT_TRUE(Authorised());
    freeze->Fire(false);
    Tcp()->Deliver("{\"c\":\"hc\"}\t");
    Tcp()->WaitDelivered();
    world.Frame();
    world.Step(2.0);
    transport->OnEndGame();
    // The end panel's freeze comes after the end-game message and keeps the long watchdog.
    freeze->Fire(true);
    world.Frame();
    EXPECT_FLOAT_EQ(transport->DisconnectCheckDuration(), 35.5f);
    // 35.3 s after the end of the game comes on top of 2 s of earlier silence, 37.3 s in all.
    // Still being connected shows that the time starts anew at the end-game message; at 35.7 s
    // after it the connection is lost.
    world.Step(35.3);
    EXPECT_EQ(transport->State(), SocketState::Connected);
    world.Step(0.4);
    EXPECT_EQ(transport->State(), SocketState::Disconnected);
    EXPECT_EQ(disconnects.load(), 1);
}

TEST_F(TransportTest, AnOrderlyCloseLeavesNoWatchdogBehind) {
    bool closeNow = false;
    world.engine().AddSlotHook(engine::FrameSlot::Input, [&] {
        // The exchange clears the flag as it is read, so the close happens in one frame only. The
        // hook stays registered for the rest of the test.
        if (std::exchange(closeNow, false))
            transport->Disconnect();
    });
    struct Case {
        const char* name;
        std::function<void()> close;
    };
    const std::vector<Case> cases = {
        // A close in the frame in which the watchdog falls due.
        {"due",
         [&] {
             // Leaves the watchdog 0.2 s short of its 35.5 s. The single frame of 0.3 s then takes
             // it past that point while the hook closes the connection in the same frame.
             world.Step(35.3);
             closeNow = true;
             world.engine().Tick(0.3f);
         }},
        // The end-game message handled after the close would arm it again.
        {"armed",
         [&] {
             transport->Disconnect();
             transport->OnEndGame();
         }},
    };
    for (const Case& c : cases) {
        Authorize(0);
        ASSERT_TRUE(Authorised());
        int requests = MatchmakingRequests();
        c.close();
        // Longer than the 35.5 s, so a watchdog left armed would fire here. A wanted close must
        // stay Closed, with no disconnected event and no matchmaking.
        world.Step(40.0);
        EXPECT_EQ(transport->State(), SocketState::Closed) << c.name;
        EXPECT_EQ(disconnects.load(), 0) << c.name;
        EXPECT_EQ(MatchmakingRequests(), requests) << c.name;
    }
}

TEST_F(TransportTest, FarewellOnlyWhenConnectedAndALostServerStartsReconnecting) {
    // The auth message is out but not answered, so the connection does not count as made and the
    // close must send no farewell.
    StartRoom();
    transport->Disconnect();
    for (const auto& sent : Tcp()->Sent())
        EXPECT_EQ(sent.find("bck"), std::string::npos);

    Authorize(0);
    ASSERT_TRUE(Authorised());
    // Kept so that its last message can still be read once the service has let go of the
    // connection.
    auto first = Tcp();
    transport->Disconnect();
    EXPECT_EQ(first->Sent().back(), "{\"c\":\"bck\"}\t");
    EXPECT_EQ(transport->State(), SocketState::Closed);

    Authorize(0);
    ASSERT_TRUE(Authorised());
    // The server ends the connection here, so the state becomes Disconnected and not Closed. The
    // count of one also shows that the two closes before fired no event.
    Tcp()->DropConnection("server closed");
    ASSERT_TRUE(Until([&] { return transport->State() == SocketState::Disconnected; }));
    EXPECT_EQ(disconnects.load(), 1);
    // A little more than the half second between attempts, so at least one has been made.
    world.Step(0.6);
    EXPECT_GE(MatchmakingRequests(), 1);
}

// The transport over the real backend facade, the backend faked.
class TransportThroughTheFacadeTest : public ::testing::Test {
protected:
    TransportThroughTheFacadeTest() {
        TransportSettings::Current().socketFactory = factory;
        backend.Start(false);
        Content::AddTransport(backend.world.scene());
        // The backend's own start has already resolved the locator once; the transport was placed
        // after that and needs a second pass.
        ServiceLocator::Instance()->Resolve();
        backend.Get<UserDataService>().userData.userInfoData =
            UserInfoData{"tok", 3600, "", User{7, "hash"}};
        // Set after the backend is built, because its constructor clears the selected mode.
        PvpPersistentSceneData::SelectedMode = GameMode{GameModeType::Deathmatch, "dm", "DM", 6};
        transport = &backend.Get<SocketConnectionService>();
        backend.Get<SocketConnectedEvent>().Subscribe([this](SocketRoomInfo) { ++connects; });
        backend.Get<SocketDisconnectedEvent>().Subscribe([this](bool) { ++disconnects; });
    }
    ~TransportThroughTheFacadeTest() override {
        TransportSettings::Current().socketFactory.reset();
    }

    bool Until(const std::function<bool()>& condition) {
        for (int i = 0; i < 3000 && !condition(); ++i) {
            backend.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }
    // The battle-start reply is answered with a room whose server accepts the authorisation.
    bool Connects(int count) {
        // Counted on entry, so this has to be called before frames bring the room's reply in. The
        // number passed is the total of connections in the test, not the new ones.
        std::size_t clients = factory->TcpClients().size();
        if (!Until([&] {
                return factory->TcpClients().size() > clients &&
                       !factory->TcpClients().back()->Sent().empty();
            }))
            return false;
        factory->TcpClients().back()->Deliver(R"({"c":"auth","code":0,"message":""})"
                                              "\t");
        return Until([&] { return connects.load() == count; });
    }
    std::size_t Requests() { return backend.RequestsTo("/v1/battle/start").size(); }
    void ReplyWithRoom() { backend.Reply("/v1/battle/start", kRoom); }
    // The request itself succeeds, but its reply names no server, so the transport has nothing to
    // connect to. The delay keeps the request open for that long.
    void ReplyWithNoServer(double delaySeconds = 0) {
        backend.http->Script("/v1/battle/start",
                             {platform::HttpOutcome::Reply, 200, "OK", "{}", delaySeconds});
    }

    static constexpr const char* kRoom = R"({"host":"10.0.0.5","port":"6930","roomId":5})";
    std::shared_ptr<platform::FakeSocketFactory> factory =
        std::make_shared<platform::FakeSocketFactory>();
    testing::BackendWorld backend;
    SocketConnectionService* transport = nullptr;
    std::atomic<int> connects{0};
    std::atomic<int> disconnects{0};
};

TEST_F(TransportThroughTheFacadeTest, ALostConnectionAsksTheBackendEveryHalfSecondOneAtATime) {
    ReplyWithRoom();
    transport->RequestMatchMaking();
    ASSERT_TRUE(Connects(1));
    // Stops half a second short of the loss; the wait below runs the rest in single frames, so the
    // count is read close to the loss itself.
    backend.Step(35.0);
    ASSERT_TRUE(Until([&] { return disconnects.load() == 1; }));
    std::size_t before = Requests();

    // The first request is answered late: the loop asks nothing more while it is in flight.
    ReplyWithNoServer(1.6);
    // 1.8 s would leave room for three requests at half-second spacing, but the open one holds
    // them back.
    backend.Step(1.8);
    EXPECT_EQ(Requests() - before, 1u);
    // Replies naming no server leave the loop asking every 0.5 s.
    for (int i = 0; i < 3; ++i)
        ReplyWithNoServer();
    // Once the late reply is in, three more requests fit into the 2 s, which makes four since the
    // loss.
    backend.Step(2.0);
    EXPECT_EQ(Requests() - before, 4u);

    ReplyWithRoom();
    ASSERT_TRUE(Connects(2));
    // The fifth request brought the room. Two more seconds without a sixth show that the loop ends
    // with the new connection.
    backend.Step(2.0);
    EXPECT_EQ(Requests() - before, 5u);
    EXPECT_EQ(disconnects.load(), 1);
    EXPECT_EQ(transport->State(), SocketState::Connected);
}

}  // namespace
}  // namespace Glimmets
