/*
 * Plays sessions against a running devserver over its HTTP, TCP and UDP loopback ports and checks
 * what the clients receive. A player signs up over HTTP, is given a room by the battle start
 * request, authorises on TCP, joins and readies, and gets "start"; UDP traffic follows once a
 * hello has bound the player's address. Round and fill times are changed through server hooks
 * before the battle they should affect, while connection limits are set before a new Serve().
 * room_ holds the room of the latest Player() only.
 */
#include "LoopbackFixture.h"

#include "devserver/battle/TabFramer.h"

#include "online/protocol/QuestRecords.h"
#include "online/protocol/SocketCommands.h"
#include "online/protocol/SocketRoomInfo.h"

namespace devserver {
namespace {

using namespace std::chrono_literals;
using Glimmets::GameModeType;
using testing::Form;
namespace Json = Glimmets::Json;
namespace Datagrams = Glimmets::Datagrams;

class LoopbackTest : public LoopbackFixture {
protected:
    // Asks the server anew on each call, so two calls around an action show what that action
    // changed. A reply that cannot be parsed gives an empty ProfileData.
    Glimmets::ProfileData Profile(Client& client) {
        auto reply = client.Post("/v2/user/profile", Form{{"u", client.Session().user->hashId}});
        EXPECT_EQ(reply.status, 200) << reply.body;
        return Json::Parse<Glimmets::ProfileData>(reply.body).value_or(Glimmets::ProfileData{});
    }
    // The tests give x a different value where they must tell one "ui" datagram from another,
    // since they compare whole encoded datagrams.
    static Datagrams::Bytes InfoOf(int user, int room, float x) {
        Glimmets::UserInfoCommand info;
        info.u = user;
        info.r = room;
        info.x = x;
        return Datagrams::Encode(info);
    }
    // Two players of one Deathmatch battle with their UDP bound; the start message.
    Glimmets::StartCommand TwoInBattle(std::unique_ptr<Client>& ann, std::unique_ptr<Client>& bob) {
        server_->SetFillSeconds(60);  // both join before bots fill the room
        ann = Player("ann", GameModeType::Deathmatch);
        bob = Player("bob", GameModeType::Deathmatch);
        // With no fill time left, bots take the free places and the battle starts without waiting
        // out the 60 seconds.
        server_->SetFillSeconds(0);
        auto start = ann->WaitForRecord<Glimmets::StartCommand>("start");
        EXPECT_TRUE(start);
        EXPECT_TRUE(bob->WaitFor("start"));
        ann->Hello(room_);
        bob->Hello(room_);
        // The hellos are bound once a datagram goes through.
        ann->SendDatagram(Datagrams::Encode(Glimmets::PingDatagram{1}));
        bob->SendDatagram(Datagrams::Encode(Glimmets::PingDatagram{1}));
        // Reading both echoes also empties the queues, so the next datagram a test reads is one it
        // caused itself.
        EXPECT_TRUE(ann->NextDatagram());
        EXPECT_TRUE(bob->NextDatagram());
        return start.value_or(Glimmets::StartCommand{});
    }
};

// Each of the three ports, already taken by the running server, stops a second one with the
// option and the port in its message (HTTP once shared its port with a second devserver).
TEST_F(LoopbackTest, APortInUseStopsASecondServerNamingTheOptionAndThePort) {
    const Ports taken = server_->GetPorts();
    // Each row ties an option name to the Settings field that requests the port and the Ports
    // field that reports the one in use, so one loop body covers all three.
    const struct {
        const char* option;
        std::uint16_t Settings::*port;
        std::uint16_t Ports::*takenPort;
    } cases[] = {{"--http-port", &Settings::httpPort, &Ports::http},
                 {"--tcp-port", &Settings::tcpPort, &Ports::tcp},
                 {"--udp-port", &Settings::udpPort, &Ports::udp}};
    for (const auto& each : cases) {
        Settings settings;
        settings.httpPort = settings.tcpPort = settings.udpPort = 0;
        // The other two ports stay 0, which lets the system choose free ones, so only the port
        // under test can make Start() fail.
        settings.*each.port = taken.*each.takenPort;
        settings.logger = std::make_shared<spdlog::logger>("second", sink_);
        DevServer second(std::move(settings));
        try {
            second.Start();
            ADD_FAILURE() << each.option << ": a second server started on a port in use";
        } catch (const std::exception& e) {
            EXPECT_EQ(e.what(), std::string(each.option) + " " +
                                    std::to_string(taken.*each.takenPort) + " is in use");
        }
    }
}

TEST_F(LoopbackTest, RegisterLoginProfileAndLevelUpgradeRoundTrip) {
    auto ann = SignedUp("ann");
    // The name "ann" is taken, so the new address does not help; "zed" with its own address
    // passes.
    EXPECT_EQ(
        ann->Post("/v1/user/checkEmail", Form{{"u", "ann"}, {"p", "x"}, {"e", "new@x"}}).status,
        409);
    EXPECT_EQ(ann->Post("/v1/user/checkEmail", Form{{"u", "zed"}, {"p", "x"}, {"e", "z@x"}}).status,
              200);
    auto login = ann->Post("/v1/user/login", Form{{"u", "ann"}, {"p", "pw-ann"}});
    ASSERT_EQ(login.status, 200);
    auto info = Json::Parse<Glimmets::UserInfoData>(login.body);
    EXPECT_EQ(info->user->id, ann->UserId());
    EXPECT_GT(info->expiresIn, 0);
    EXPECT_EQ(ann->Post("/v1/user/login", Form{{"u", "ann"}, {"p", "wrong"}}).status, 401);

    auto before = Profile(*ann);
    ASSERT_TRUE(before.userBalance);
    EXPECT_EQ(before.user->hashId, ann->Session().user->hashId);
    auto catalogue = ann->Post("/glimmets", std::nullopt);
    ASSERT_EQ(catalogue.status, 200) << "a request without any body";
    EXPECT_EQ(Json::ParseArray<Glimmets::Glimmy>(catalogue.body).size(), 8u);

    auto upgrade = ann->Post("/v1/glimmy/level/upgrade", Form{{"p", "1"}});
    ASSERT_EQ(upgrade.status, 200) << upgrade.body;
    auto after = Profile(*ann);
    // The price comes from the profile read before the upgrade: a level's data holds the cost of
    // reaching the next one. Reading it from the later profile would give the cost of level 3.
    const auto& cost = *before.userGlimmets[0].Glimmy->levelData;
    EXPECT_EQ(after.userGlimmets[0].Glimmy->levelData->level, 2);
    EXPECT_EQ(after.userBalance->Coin, before.userBalance->Coin - cost.nextLevelRequiredCoin);
    EXPECT_EQ(after.userBalance->Dna, before.userBalance->Dna - cost.nextLevelRequiredDna);
    EXPECT_EQ(ann->Post("/v1/user/set/glimmy", Form{{"id", "2"}}).status, 200);
    // Id 2 is at index 1, as the ids in these requests count from 1 and the list from 0.
    EXPECT_EQ(Profile(*ann).userGlimmets[1].IsSelected, 1);
}

TEST_F(LoopbackTest, EveryPathButTheOpenFourNeedsAKnownToken) {
    // This client never signs up, so it has no token to send.
    Client anonymous(server_->GetPorts());
    for (const char* path :
         {"/v2/user/profile", "/v1/user/device", "/v1/user/lastPlayedGameMode",
          "/v1/user/set/glimmy", "/v1/user/update/username", "/v1/user/feedback", "/chat",
          "/glimmets", "/v1/glimmy/level/upgrade", "/v1/glimmy/evolution/upgrade",
          "/v1/battle/start", "/v1/battle/result", "/userQuest/get", "/v1/trophy/items",
          "/v1/user/trophies", "/v1/user/trophy"}) {
        // The token is checked before the form: an upgrade without its "p" gets 401 here, while
        // the same request from a signed-up player gets 400.
        EXPECT_EQ(anonymous.Post(path).status, 401) << path;
    }
    auto version = anonymous.Post("/required/version");
    EXPECT_EQ(version.status, 200);
    EXPECT_NE(version.body.find("MinimumRequiredVersion"), std::string::npos);
}

TEST_F(LoopbackTest, FormsWithMissingOrMalformedKeysAreRefused) {
    auto ann = SignedUp("ann");
    // The rows cover absent keys, text where a number belongs, a mode number that is not accepted,
    // a TAB inside a name and an empty value. Each must end in 400 with an "error" in the body.
    const std::pair<const char*, Form> cases[] = {
        {"/v1/glimmy/level/upgrade", {}},
        {"/v1/glimmy/level/upgrade", {{"p", "one"}}},
        {"/v1/battle/start", {{"gm", "5"}}},
        {"/v1/battle/start", {{"gm", "7"}, {"ri", "x"}}},
        {"/v1/battle/result", {{"bi", "1"}}},
        {"/v1/user/feedback", {{"ft", "1"}}},
        {"/v1/user/update/username", {{"un", "a\tb"}}},
        {"/v1/user/register", {{"u", "bob"}, {"p", "x"}}},
        {"/v2/user/profile", {{"u", ""}}},
    };
    for (const auto& [path, form] : cases) {
        auto reply = ann->Post(path, form);
        EXPECT_EQ(reply.status, 400) << path;
        EXPECT_NE(reply.body.find("\"error\""), std::string::npos) << path;
    }
    // The same request with "d" added succeeds, which shows that the missing key caused the 400
    // above.
    EXPECT_EQ(ann->Post("/v1/user/feedback", Form{{"ft", "1"}, {"d", "nice game"}}).status, 200);
    auto chat = ann->Post("/chat", Form{{"msg", "[{\"role\":\"user\"}]"}});
    EXPECT_EQ(chat.status, 200);
    EXPECT_FALSE(chat.body.empty());
}

TEST_F(LoopbackTest, BattleStartAuthJoinReadyAndStartWithBots) {
    auto ann = SignedUp("ann");
    // Done by hand instead of through Player(), because the whole reply is compared again at the
    // end of the test.
    auto reply = ann->Post("/v1/battle/start", Form{{"gm", "7"}});
    ASSERT_EQ(reply.status, 200);
    auto room = *Json::Parse<Glimmets::SocketRoomInfo>(reply.body);
    EXPECT_EQ(room.host, "127.0.0.1");
    EXPECT_EQ(room.port, std::to_string(server_->GetPorts().tcp));
    EXPECT_GT(room.roomId, 0);

    ann->Connect();
    ASSERT_EQ(ann->Authorize(), 0);
    ASSERT_TRUE(ann->JoinAndReady(room.roomId));
    auto start = ann->WaitForRecord<Glimmets::StartCommand>("start");
    ASSERT_TRUE(start);
    EXPECT_EQ(start->host, ann->UserId());
    // The 30 seconds are the fixture's roundSeconds.
    EXPECT_EQ(start->roundTime, 30);
    ASSERT_EQ(start->users.size(), 6u);
    EXPECT_EQ(start->users[0].id, ann->UserId());
    EXPECT_EQ(start->users[0].glimmy->Glimmy->assetCode, "Bubo");
    // The one human is first in the list and five bots fill the other places. Bot ids start at
    // 1000000000, which tells them from the ids of users.
    for (std::size_t i = 1; i < start->users.size(); ++i) {
        EXPECT_TRUE(start->users[i].ai);
        EXPECT_GE(start->users[i].id, 1000000000);
    }
    // The fixture's keep-alive interval is one second, so 1.1 s must contain at least one.
    std::this_thread::sleep_for(1100ms);
    EXPECT_GE(ann->KeepAlivesReceived(), 1) << "\"hc\" every second";
    EXPECT_EQ(ann->Post("/v1/battle/start", Form{{"gm", "7"}}).body, reply.body)
        << "the same room while the battle runs";
}

// The order of the reads is part of the check. A datagram wrongly sent to a client stays in its
// queue and turns up at that client's next read, where the comparison fails.
TEST_F(LoopbackTest, ForwardsEachTagToWhomTheProtocolSays) {
    std::unique_ptr<Client> ann, bob;
    TwoInBattle(ann, bob);
    auto info = InfoOf(ann->UserId(), room_, 2.5f);
    ann->SendDatagram(info);
    EXPECT_EQ(bob->NextDatagram(), info) << "\"ui\" to the others";
    Glimmets::UserHealthCommand health;
    health.u = ann->UserId();
    health.r = room_;
    health.hp = 50;
    auto healthBytes = Datagrams::Encode(health);
    ann->SendDatagram(healthBytes);
    EXPECT_EQ(bob->NextDatagram(), healthBytes);
    // This read also shows that ann's own "ui" was not sent back to her, since it would have come
    // first.
    EXPECT_EQ(ann->NextDatagram(), healthBytes) << "\"uh\" back to its sender too";
    Glimmets::SkillInfoCommand skill;
    skill.u = bob->UserId();
    skill.r = room_;
    skill.skillIndex = 1;
    auto skillBytes = Datagrams::Encode(skill);
    bob->SendDatagram(skillBytes);
    EXPECT_EQ(ann->NextDatagram(), skillBytes);
    EXPECT_EQ(bob->NextDatagram(), skillBytes) << "\"si\" back to its sender too";
    auto ping = Datagrams::Encode(Glimmets::PingDatagram{1234567});
    bob->SendDatagram(ping);
    EXPECT_EQ(bob->NextDatagram(), ping);
    EXPECT_FALSE(ann->NextDatagram(300ms)) << "\"ui\" never back, \"pp\" only to its sender";
}

TEST_F(LoopbackTest, AKillReportedByTwoClientsIsAnnouncedOnce) {
    std::unique_ptr<Client> ann, bob;
    auto start = TwoInBattle(ann, bob);
    // Humans stand before bots in the start list, so the last entry is a bot.
    int bot = start.users.back().id;
    Glimmets::GlimmetDeathMessage death;
    death.victim = bot;
    death.killer = bob->UserId();
    // Both clients report the same victim and killer, as they would after each seeing the same
    // death.
    ann->Send(death);
    bob->Send(death);
    for (auto* client : {ann.get(), bob.get()}) {
        auto kill = client->WaitForRecord<Glimmets::KillCommand>("k");
        ASSERT_TRUE(kill);
        EXPECT_EQ(kill->victim, bot);
        EXPECT_EQ(kill->killer, bob->UserId());
        // The first "k" was taken just above, so another one within 300 ms would come from the
        // second report.
        EXPECT_FALSE(client->Receives("k", 300ms)) << "announced once";
    }
}

TEST_F(LoopbackTest, ARoundEndsInEndGameAndGainsThatTheNextProfileShows) {
    // Set before the player joins, so that the battle runs for one second and the wait for "eg"
    // stays short.
    server_->SetRoundSeconds(1);
    auto ann = Player("ann", GameModeType::Duel);
    // Read before the round can end, so it holds the balance without the battle's gains.
    auto before = Profile(*ann);
    ASSERT_TRUE(ann->WaitFor("start"));
    ASSERT_TRUE(ann->WaitFor("eg", 3s));
    auto gain = ann->WaitForRecord<Glimmets::UserGainCommand>("gainV2");
    ASSERT_TRUE(gain);
    EXPECT_EQ(gain->u, ann->UserId());
    EXPECT_EQ(gain->ur, 2) << "a duel without kills has no winner";
    // The gain message carries the coins before (bc) and after (ac). The first must match the
    // profile read earlier, and the second the profile read afterwards, so the gains are stored
    // and not just announced.
    EXPECT_EQ(gain->bc, before.userBalance->Coin);
    auto after = Profile(*ann);
    EXPECT_EQ(after.userBalance->Coin, gain->ac);
    EXPECT_EQ(after.userBalance->Dna, gain->ad);
    EXPECT_EQ(after.userBalance->CurrentFame, gain->af);
    EXPECT_GT(gain->ac, gain->bc);

    // The form describes the battle just played: the room as "bi" and rank 2 as "ur", the same
    // rank the server gave in gainV2.
    Form result{{"bi", std::to_string(room_)},
                {"gm", "6"},
                {"pi", "1"},
                {"ur", "2"},
                {"ir", "false"},
                {"kc", "0"},
                {"dc", "0"},
                {"csc", "0"},
                {"ha", "0"},
                {"s1d", "120"},
                {"s2d", "0"},
                {"s3d", "0"},
                {"hks", "0"},
                {"wrc", "0"},
                {"rt", "0"},
                {"gt", "1"}};
    auto posted = ann->Post("/v1/battle/result", result);
    ASSERT_EQ(posted.status, 200) << posted.body;
    auto progress = Json::ParseArray<Glimmets::Quest::UserQuestProgress>(posted.body);
    auto quests = Json::ParseArray<Glimmets::Quest::UserQuest>(ann->Post("/userQuest/get").body);
    EXPECT_EQ(quests.size(), 9u);
    // The reply lists progress made, so an entry whose value did not rise would be an error; an
    // empty list passes.
    for (const auto& moved : progress)
        EXPECT_GT(moved.AfterProgress1, moved.BeforeProgress1);
    EXPECT_EQ(ann->Post("/v1/battle/result", result).status, 409) << "recorded once";
    // One battle counts as one play, although its result was posted twice.
    EXPECT_EQ(Profile(*ann).gameModeStats[0].PlayCount, 1);
}

TEST_F(LoopbackTest, ReconnectInfoAfterAReconnection) {
    std::unique_ptr<Client> ann, bob;
    TwoInBattle(ann, bob);
    ann->SendDatagram(InfoOf(ann->UserId(), room_, 7));
    // Bob's copy proves that the server has handled the position before ann disconnects. TCP and
    // UDP have no order between them, so without this wait the disconnect could be handled first.
    ASSERT_TRUE(bob->NextDatagram());
    ann->Disconnect();
    auto gone = bob->WaitForRecord<Glimmets::PresenceInfoCommand>("pre");
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->u, ann->UserId());
    // In "pre", dir 0 tells the others that the player has gone; the same message with 1 follows
    // below when ann is back.
    EXPECT_EQ(gone->dir, 0);

    EXPECT_EQ(ann->StartBattle(7), room_) << "the running battle's room again";
    ann->Connect();
    ASSERT_EQ(ann->Authorize(), 0);
    Glimmets::IdCommand reconnect;
    // "ri" with the room's id goes out in place of joining and readying; the answer carries the
    // state of the running battle.
    reconnect.c = "ri";
    reconnect.id = room_;
    ann->Send(reconnect);
    auto info = ann->WaitForRecord<Glimmets::RoomInfoCommand>("ri");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->host, ann->UserId());
    ASSERT_TRUE(info->info);
    // The entries are searched by user id, so the test does not depend on their order.
    auto mine = std::find_if(info->info->begin(), info->info->end(), [&](const auto& entry) {
        return entry.score->user->id == ann->UserId();
    });
    ASSERT_NE(mine, info->info->end());
    // 7 is the x that ann sent before the cut: the server kept her last position and returns it to
    // her. It can be compared exactly because a float holds small whole numbers without rounding.
    EXPECT_EQ(mine->ls->x, 7.0f);
    EXPECT_EQ(bob->WaitForRecord<Glimmets::PresenceInfoCommand>("pre")->dir, 1);
    ann->Hello(room_);
    ann->SendDatagram(InfoOf(ann->UserId(), room_, 8));
    EXPECT_EQ(bob->NextDatagram(), InfoOf(ann->UserId(), room_, 8)) << "the new address is bound";
}

TEST_F(LoopbackTest, APlayerCutOffAsItsBattleEndsStillGetsThatBattlesInfoAndGains) {
    server_->SetRoundSeconds(1);
    auto ann = Player("ann", GameModeType::Duel);
    int battle = room_;
    ASSERT_TRUE(ann->WaitFor("start"));
    ann->Disconnect();
    // Longer than the one-second round, so the battle ends while ann has no connection and the end
    // messages cannot reach her.
    std::this_thread::sleep_for(1500ms);
    // The reconnecting client asks the backend again, which now gives it a new room.
    EXPECT_NE(ann->StartBattle(static_cast<int>(GameModeType::Duel)), battle);
    ann->Connect();
    ASSERT_EQ(ann->Authorize(), 0);
    Glimmets::IdCommand reconnect;
    reconnect.c = "ri";
    // The request names the ended battle, not the new room that the backend has just handed out.
    reconnect.id = battle;
    ann->Send(reconnect);
    auto info = ann->WaitForRecord<Glimmets::RoomInfoCommand>("ri");
    ASSERT_TRUE(info) << "the ended battle answers";
    EXPECT_FALSE(info->info) << "no info: the battle is over";
    // "g" asks for the gains that were missed. They come as the same gainV2 record that a
    // connected player gets at the end of a round.
    ann->Send(Glimmets::SocketCommand{"g", 0});
    auto gain = ann->WaitForRecord<Glimmets::UserGainCommand>("gainV2");
    ASSERT_TRUE(gain);
    EXPECT_EQ(gain->u, ann->UserId());
}

TEST_F(LoopbackTest, BadInputIsRefusedWhileAnotherRoomKeepsWorking) {
    std::unique_ptr<Client> ann, bob;
    TwoInBattle(ann, bob);
    // Player() overwrites room_, so the room of ann and bob is kept here before cid gets his own.
    int busyRoom = room_;
    auto cid = Player("cid", GameModeType::Duel);
    ASSERT_TRUE(cid->WaitFor("start"));
    cid->Hello(room_);

    // The bad inputs in order: JSON that breaks off, an unknown code, a "k" without a victim, a
    // "ui" of 4 bytes where 36 are needed, an unknown tag, a "ui" in ann's name from cid's
    // address, and cid's own "ui" for a room he is not in.
    cid->SendMessage("{\"c\":");
    cid->SendMessage("{\"c\":\"nope\",\"u\":0}");
    cid->SendMessage("{\"c\":\"k\",\"killer\":1}");
    cid->SendDatagram({'u', 'i', 1, 2});
    cid->SendDatagram({'x', 'y', 0, 0, 0, 0, 0, 0, 0, 0});
    cid->SendDatagram(InfoOf(ann->UserId(), busyRoom, 1));
    cid->SendDatagram(InfoOf(cid->UserId(), busyRoom, 1));
    EXPECT_EQ(cid->Post("/v1/user/trophy", Form{{"t", "1"}}).status, 400);
    std::string endless(TabFramer::kMaxMessageBytes + 10, 'x');
    cid->SendRaw(endless);
    // None of the inputs before this one may close the connection, as cid still needs it to send
    // the endless message.
    EXPECT_TRUE(cid->WaitClosed(3s)) << "over 1 MiB without a TAB closes the connection";

    // Ann's x is 3 and cid's datagrams carry 1. Had one of his been forwarded, bob would read it
    // first and the comparison would fail.
    auto info = InfoOf(ann->UserId(), busyRoom, 3);
    ann->SendDatagram(info);
    EXPECT_EQ(bob->NextDatagram(), info);
    Glimmets::GlimmetDeathMessage death;
    death.victim = bob->UserId();
    death.killer = ann->UserId();
    bob->Send(death);
    EXPECT_TRUE(bob->WaitFor("k"));
    EXPECT_FALSE(ann->NextDatagram(200ms)) << "nothing of cid's reached room " << busyRoom;
    for (const char* logged : {"cannot be read", "unknown code \"nope\"", "no victim", "needs 36",
                               "not its battle", "without a TAB"})
        EXPECT_TRUE(sink_->Contains(logged)) << logged;
}

// Connections that have not authorised are bounded in number (from one address, and in all),
// in time and in the bytes they may send; an authorised player is not held up by them.
TEST_F(LoopbackTest, UnauthorisedConnectionsAreBoundedInNumberTimeAndBytes) {
    // Each row makes 3 the limit that takes effect, once per address and once in all, and puts the
    // other at 100 where it cannot interfere.
    const struct { int perAddress, inAll; } caps[] = {{3, 100}, {100, 3}};
    for (const auto& cap : caps) {
        // Serve() copies limits_ into the settings of the new server, so changes made after it
        // would have no effect.
        limits_.authSeconds = 1;
        limits_.bytesBeforeAuth = 256;
        limits_.pendingPerAddress = cap.perAddress;
        limits_.pendingInAll = cap.inAll;
        Serve();
        std::vector<std::unique_ptr<Client>> idle;
        for (int i = 0; i < 3; ++i) {
            idle.push_back(std::make_unique<Client>(server_->GetPorts()));
            idle.back()->Connect();
            // Sending something does not stop the clock: half a message is not an authorisation,
            // and it stays well under the 256 bytes.
            idle.back()->SendRaw("{\"c\":");  // half a message
        }
        // The third connection is exactly at the cap and must stay open.
        EXPECT_FALSE(idle.back()->WaitClosed(100ms));
        Client over(server_->GetPorts());
        over.Connect();
        // The wait is shorter than the one-second deadline, so a close within it comes from the
        // cap and not from the time limit.
        EXPECT_TRUE(over.WaitClosed(300ms)) << "a fourth connection is refused at once";
        // Once these are closed they no longer count as pending, which leaves places for the two
        // connections below.
        for (auto& client : idle)
            EXPECT_TRUE(client->WaitClosed(3s)) << "no authorisation within the deadline";

        auto chatty = std::make_unique<Client>(server_->GetPorts());
        chatty->Connect();
        chatty->SendRaw(std::string(300, 'x'));
        EXPECT_TRUE(chatty->WaitClosed(300ms)) << "300 bytes without a TAB before \"auth\"";
        auto ann = SignedUp("ann");
        ann->Connect();
        EXPECT_EQ(ann->Authorize(), 0);
        // 1000 bytes would break the 256-byte bound if it still applied, and the wait that follows
        // is longer than the one-second deadline.
        ann->SendRaw(std::string(1000, 'x') + '\t');  // after "auth" the bound is 1 MiB
        EXPECT_FALSE(ann->WaitClosed(1500ms)) << "authorised: no deadline";
    }
    for (const char* logged : {"too many unauthorised connections from that address",
                               "too many unauthorised connections", "no authorisation within",
                               "over 256 bytes without a TAB"})
        EXPECT_TRUE(sink_->Contains(logged)) << logged;
}

TEST_F(LoopbackTest, AuthorisationRefusesUnknownTokensAndTheRefusalHook) {
    auto ann = SignedUp("ann");
    // Without a sign-up this client has no token that the server knows.
    Client stranger(server_->GetPorts());
    stranger.Connect();
    auto code = stranger.Authorize();
    // The refusal is an answer with a code other than 0, and the connection closes only after it
    // has been sent.
    ASSERT_TRUE(code);
    EXPECT_NE(*code, 0);
    EXPECT_TRUE(stranger.WaitClosed());

    server_->SetAuthorizationRefused(true);
    ann->Connect();
    // A missing answer is turned into 0 and so fails the check: silence does not count as a
    // refusal.
    EXPECT_NE(ann->Authorize().value_or(0), 0);
    EXPECT_TRUE(ann->WaitClosed());
    server_->SetAuthorizationRefused(false);
    // The same client succeeds with the same session, so a refusal through the hook does not use
    // up its token.
    ann->Connect();
    EXPECT_EQ(ann->Authorize(), 0);
}

TEST_F(LoopbackTest, HooksStopKeepAlivesDropAndDelayDatagramsAndCloseConnections) {
    std::unique_ptr<Client> ann, bob;
    TwoInBattle(ann, bob);
    server_->SetKeepAlivesEnabled(false);
    // Gives a keep-alive that was already on its way time to arrive before the count is taken.
    std::this_thread::sleep_for(100ms);
    int keepAlives = ann->KeepAlivesReceived();
    // Longer than the one-second interval, so at least one keep-alive would have been counted if
    // they were still being sent.
    std::this_thread::sleep_for(1200ms);
    EXPECT_EQ(ann->KeepAlivesReceived(), keepAlives);
    server_->SetKeepAlivesEnabled(true);

    auto ping = Datagrams::Encode(Glimmets::PingDatagram{42});
    server_->SetDatagramDropped("pp", true);
    ann->SendDatagram(ping);
    EXPECT_FALSE(ann->NextDatagram(300ms));
    // The drop must be lifted before the delay is tried, or the next ping would be lost instead of
    // late.
    server_->SetDatagramDropped("pp", false);
    server_->SetDatagramDelay("pp", 300ms);
    auto sent = std::chrono::steady_clock::now();
    ann->SendDatagram(ping);
    EXPECT_EQ(ann->NextDatagram(2s), ping);
    // The bound is 50 ms under the configured 300 ms to allow for timer tolerance.
    EXPECT_GE(std::chrono::steady_clock::now() - sent, 250ms);

    server_->SendHost(room_, bob->UserId());
    EXPECT_EQ(ann->WaitForRecord<Glimmets::SocketCommand>("host")->u, bob->UserId());
    server_->SendControl(room_, bob->UserId());
    EXPECT_EQ(ann->WaitForRecord<Glimmets::SocketCommand>("cc")->u, bob->UserId());
    // "cc" goes to the others in the room, not to the user it names.
    EXPECT_FALSE(bob->Receives("cc", 200ms));
    server_->SendPresence(room_, bob->UserId(), 0);
    EXPECT_EQ(ann->WaitForRecord<Glimmets::PresenceInfoCommand>("pre")->u, bob->UserId());

    server_->CloseConnection(ann->UserId());
    EXPECT_TRUE(ann->WaitClosed());
}

}  // namespace
}  // namespace devserver
