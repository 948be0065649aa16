/*
 * Checks how the client's socket connection survives silence and closure, using a signed-in client
 * and servers in the same process. The fixture starts the servers, signs the client in over HTTP,
 * and only then adds the transport to the scene and subscribes two counters to its connect and
 * disconnect events. The tests ask for matchmaking, disturb the connection from the server side
 * and wait for the counters to move. The UDP port is a process-wide setting, so the fixture
 * changes it before adding the transport and sets it again on destruction.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "content/online/TransportContent.h"
#include "foundation/events/FoundationEvents.h"
#include "online/transport/SocketConnectionService.h"
#include "online/transport/TransportEvents.h"
#include "online/user/UserDataService.h"
#include "tests/online/integration/LocalServers.h"
#include "tests/online/support/BackendWorld.h"

namespace Glimmets {
namespace {

using namespace std::chrono_literals;

// A signed-in client with the transport, against the local servers on free loopback ports.
class LocalTransportTest : public ::testing::Test {
protected:
    LocalTransportTest() {
        server = testing::StartLocalServers(9);
        TransportSettings::Current().udpPort = server->GetPorts().udp;

        client = std::make_unique<testing::BackendWorld>(false);
        OnlineSettings online;
        online.backendUrl = "http://127.0.0.1:" + std::to_string(server->GetPorts().http);
        EXPECT_TRUE(OnlineSettings::Set(online));
        client->Start();
        EXPECT_TRUE(client->RunUntil([this] { return !client->sceneRequests.empty(); }, 10s));

        engine::Scene& scene = client->world.scene();
        freeze = &scene.CreateGameObject("battle").AddComponent<FreezeBattleEvent>();
        Content::AddTransport(scene);
        ServiceLocator::Instance()->Resolve();
        transport = &client->Get<SocketConnectionService>();
        client->Get<SocketConnectedEvent>().Subscribe([this](SocketRoomInfo) { ++connects; });
        client->Get<SocketDisconnectedEvent>().Subscribe([this](bool) { ++disconnects; });
    }
    // The setting outlives the fixture, so without this line later tests in the process would keep
    // the port of a server that is gone.
    ~LocalTransportTest() override { TransportSettings::Current().udpPort = 6931; }

    // The count is a running total that never falls, so Connected(2) means one reconnection. The
    // state is checked as well because an earlier connect event does not show that the link is
    // still up.
    bool Connected(int count) {
        return client->RunUntil(
            [&] {
                return connects.load() >= count && transport->State() == SocketState::Connected;
            },
            10s);
    }
    int UserId() { return client->Get<UserDataService>().userData.userInfoData->user->id; }

    std::unique_ptr<devserver::DevServer> server;
    // Members are destroyed in reverse order, so the client goes before the server it talks to.
    std::unique_ptr<testing::BackendWorld> client;
    FreezeBattleEvent* freeze = nullptr;
    SocketConnectionService* transport = nullptr;
    std::atomic<int> connects{0};
    std::atomic<int> disconnects{0};
};

TEST_F(LocalTransportTest, KeepAlivesHoldTheConnectionAndSilenceInBattleReconnects) {
    transport->RequestMatchMaking();
    ASSERT_TRUE(Connected(1));
    // Keep-alives flow both ways for a while.
    client->RunUntil([] { return false; }, 3s);
    // The predicate above never holds, so the client has run for the full three seconds by now.
    EXPECT_EQ(transport->State(), SocketState::Connected);
    EXPECT_EQ(disconnects.load(), 0);

    freeze->Fire(false);
    server->SetKeepAlivesEnabled(false);
    auto stopped = std::chrono::steady_clock::now();
    // The wait is longer than the limit checked next. A loss after 7 seconds would pass here and
    // then fail on the measured time.
    ASSERT_TRUE(client->RunUntil([&] { return disconnects.load() == 1; }, 8s));
    EXPECT_LT(std::chrono::steady_clock::now() - stopped, 6500ms);
    // Keep-alives resume before the reconnection is awaited, so that the new connection is not
    // lost to the same silence; the disconnect count must stay at one.
    server->SetKeepAlivesEnabled(true);
    EXPECT_TRUE(Connected(2));
    EXPECT_EQ(disconnects.load(), 1);
}

TEST_F(LocalTransportTest, AClosedSocketIsLostAndReconnected) {
    transport->RequestMatchMaking();
    ASSERT_TRUE(Connected(1));
    // The server finds the connection by user id, which the client learned when it signed in.
    server->CloseConnection(UserId());
    ASSERT_TRUE(client->RunUntil([&] { return disconnects.load() == 1; }, 5s));
    EXPECT_TRUE(Connected(2));
}

}  // namespace
}  // namespace Glimmets
