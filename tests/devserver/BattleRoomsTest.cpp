/*
 * Plays whole battles against the room registry and checks the rules a client depends on: how
 * rooms fill, start and end, who may report a death, who is host, what a returning player is told
 * and which results are accepted. Most tests start a battle, feed in messages or datagrams,
 * advance the clock and take the replies. Timings are set in the test where its numbers matter,
 * and steps are chosen to fall just before and just after a limit.
 */
#include "BattleFixture.h"

namespace devserver {
namespace {

using Glimmets::GameModeType;
using Glimmets::StartCommand;

class BattleRoomsTest : public BattleFixture {};

TEST_F(BattleRoomsTest, FillsTheRoomWithBotsAfterTheWaitAndNamesTheFirstHumanHost) {
    int ann = NewUser("ann"), bob = NewUser("bob");
    int room = rooms_.AssignRoom(ann, Mode(GameModeType::Deathmatch), std::nullopt);
    EXPECT_EQ(rooms_.AssignRoom(bob, Mode(GameModeType::Deathmatch), std::nullopt), room);
    // bob joins and gets ready before ann, yet ann is expected as host below: the order in which
    // the room was assigned counts, not the order of joining.
    for (int user : {bob, ann}) {
        Authorize(user);
        Join(user, room);
        Ready(user);
        EXPECT_EQ(Take(user, "j").size(), 1u);
        EXPECT_EQ(Take(user, "r").size(), 1u);
    }
    Advance(0.5);
    EXPECT_TRUE(Take(ann, "start").empty()) << "the fill wait is not over";
    // 0.5 and 0.6 make 1.1 s, past the fill wait of 1 s.
    Advance(0.6);

    auto start = TakeOne<StartCommand>(ann, "start");
    // Two humans and four bots make up the six.
    EXPECT_EQ(TakeOne<StartCommand>(bob, "start").users.size(), 6u);
    EXPECT_EQ(start.host, ann) << "the first human of the participants";
    EXPECT_EQ(start.users[0].id, ann);
    EXPECT_EQ(start.roundTime, content_.Mode(7)->battle.roundSeconds);
    ASSERT_EQ(start.users.size(), 6u);
    std::set<int> ids;
    for (const auto& user : start.users) {
        ids.insert(user.id);
        ASSERT_TRUE(user.glimmy && user.glimmy->Glimmy && user.glimmy->Glimmy->levelData);
        EXPECT_TRUE(store_.Creatures().Contains(user.glimmy->Glimmy->id));
        // Without teams in this mode, each participant carries team 0.
        EXPECT_EQ(user.team, 0);
        bool human = user.id == ann || user.id == bob;
        EXPECT_EQ(user.ai, !human);
        if (!human) {
            // Bot ids begin at 1000000000, which keeps them apart from the ids of the accounts
            // here.
            EXPECT_GE(user.id, 1000000000);
        }
    }
    // A repeated id would leave fewer than six in the set.
    EXPECT_EQ(ids.size(), 6u);
    EXPECT_EQ(rooms_.AssignRoom(ann, Mode(GameModeType::Deathmatch), std::nullopt), room)
        << "a user in a running battle gets the same room";
}

TEST_F(BattleRoomsTest, TeamModesSplitHumansAndBotsIntoTwoEvenTeams) {
    for (auto mode : {GameModeType::Team, GameModeType::Shootout}) {
        // The mode number goes into the names because both rounds of the loop register accounts in
        // the same store.
        int ann = NewUser("ann" + std::to_string(Mode(mode))),
            bob = NewUser("bob" + std::to_string(Mode(mode)));
        StartBattle(mode, {ann, bob});
        auto start = TakeOne<StartCommand>(ann, "start");
        std::map<int, int> perTeam;
        for (const auto& user : start.users)
            ++perTeam[user.team];
        // Two humans and four bots split three to three. The humans come first in the list and go
        // to different teams, so they face each other.
        EXPECT_EQ(perTeam[1], 3);
        EXPECT_EQ(perTeam[2], 3);
        EXPECT_EQ(start.users[0].team, 1);
        EXPECT_EQ(start.users[1].team, 2);
    }
}

TEST_F(BattleRoomsTest, StartsWithoutMembersThatNeverJoinedOrLostTheirConnection) {
    int ann = NewUser("ann"), bob = NewUser("bob"), cid = NewUser("cid");
    int room = rooms_.AssignRoom(ann, Mode(GameModeType::Duel), std::nullopt);
    ASSERT_EQ(rooms_.AssignRoom(bob, Mode(GameModeType::Duel), std::nullopt), room);
    // bob holds the second place but is neither authorised nor joined, so the start does not wait
    // for him.
    Authorize(ann);
    Join(ann, room);
    Ready(ann);
    Advance(1.1);
    auto start = TakeOne<StartCommand>(ann, "start");
    EXPECT_EQ(start.users.size(), 2u);
    EXPECT_TRUE(start.users[1].ai) << "bob never joined; a bot took the place";
    EXPECT_FALSE(rooms_.RoomOf(bob)) << "bob's place lapsed";
    // ann's room is already running, so cid gets a new one although bob's place has lapsed.
    EXPECT_NE(rooms_.AssignRoom(cid, Mode(GameModeType::Duel), std::nullopt), room);
}

// A waiting room is freed once it has no member (its one member moved to another mode), or
// once none of its members has been connected for a while; a room with a connected member stays.
TEST_F(BattleRoomsTest, AbandonedWaitingRoomsAreFreed) {
    rooms_.Timings().abandonedRoomSeconds = 30;
    int ann = NewUser("ann"), bob = NewUser("bob"), cid = NewUser("cid");
    Authorize(ann);
    rooms_.AssignRoom(ann, Mode(GameModeType::Duel), std::nullopt);
    rooms_.AssignRoom(ann, Mode(GameModeType::Team), std::nullopt);
    rooms_.AssignRoom(bob, Mode(GameModeType::Wanted), std::nullopt);  // never connects
    Authorize(cid);
    rooms_.AssignRoom(cid, Mode(GameModeType::Contagion), std::nullopt);
    rooms_.OnConnectionLost(cid, now_, out_);
    // Moving ann to Team leaves her empty Duel room in place until the next tick, so there are
    // four: Duel, Team, Wanted and Contagion.
    EXPECT_EQ(rooms_.RoomCount(), 4u);
    Advance(0.1);
    EXPECT_EQ(rooms_.RoomCount(), 3u) << "the empty Duel room is freed at once";
    // 29.1 s unattended is still under the limit of 30 s; the next step brings it to 30.1 s.
    Advance(29);
    EXPECT_EQ(rooms_.RoomCount(), 3u);
    Advance(1);
    EXPECT_EQ(rooms_.RoomCount(), 1u) << "bob's and cid's rooms, unattended for 30 s";
    // Asking again for the mode she already waits in gives ann the room she has.
    EXPECT_EQ(rooms_.RoomOf(ann), rooms_.AssignRoom(ann, Mode(GameModeType::Team), std::nullopt));
    EXPECT_FALSE(rooms_.RoomOf(bob));
}

// The clients' round clocks start after loading and the intro, when they send their first
// datagrams; the server's starts then too, so both ends of a timed round agree.
TEST_F(BattleRoomsTest, TheRoundClockStartsWhenEveryHumansBattleBegins) {
    // With a bound of 15 s the round clock can wait for the players' first datagrams; the
    // fixture's 0 would start it at once.
    rooms_.Timings().beginBoundSeconds = 15;
    rooms_.Timings().roundSeconds = 5;
    int ann = NewUser("ann"), bob = NewUser("bob");
    int room = StartBattle(GameModeType::Duel, {ann, bob});
    auto hello = [&](int user, unsigned short port) {
        Route(Address(port), Glimmets::Datagrams::Encode(Glimmets::UdpHello{user, room}));
    };
    // ann's battle begins at 6 s. At 10 s the 5 s round would have ended if her datagram alone had
    // started the clock.
    Advance(6);
    hello(ann, 5001);
    Advance(4);
    EXPECT_TRUE(Take(ann, "eg").empty()) << "bob's battle has not begun";
    // The clock starts here, at 10 s. The repeated hello does not disturb it: nothing has ended at
    // 14.9 s, and at 15.1 s the end is sent once.
    hello(bob, 5002);
    hello(bob, 5002);
    Advance(4.9);
    EXPECT_TRUE(Take(ann, "eg").empty());
    Advance(0.2);
    EXPECT_EQ(Take(ann, "eg").size(), 1u);
    EXPECT_TRUE(
        Logged("the round clock starts, 10.0 s after \"start\": every human's battle began"));

    int carl = NewUser("carl"), dan = NewUser("dan");
    room = StartBattle(GameModeType::Duel, {carl, dan});
    hello(carl, 5003);
    // 14.8 s is just under the bound, so the clock is still waiting for dan.
    Advance(14.8);
    EXPECT_TRUE(Take(carl, "eg").empty()) << "dan never sent a datagram";
    // At 15.1 s the bound has passed and this tick starts the clock without dan. The steps are
    // separate because each Advance ticks once: the first starts the clock, the others measure the
    // round, with no end at 19.9 s and one by 20.1 s.
    Advance(0.3);
    Advance(4.8);
    EXPECT_TRUE(Take(carl, "eg").empty());
    Advance(0.2);
    EXPECT_EQ(Take(carl, "eg").size(), 1u);
    EXPECT_TRUE(Logged("a human sent no datagram in time"));
}

TEST_F(BattleRoomsTest, AStartWaitsForEveryConnectedMemberToBeReady) {
    int ann = NewUser("ann"), bob = NewUser("bob");
    int room = rooms_.AssignRoom(ann, Mode(GameModeType::Wanted), std::nullopt);
    rooms_.AssignRoom(bob, Mode(GameModeType::Wanted), std::nullopt);
    for (int user : {ann, bob}) {
        Authorize(user);
        Join(user, room);
    }
    Ready(ann);
    // 5 s is far beyond the fill wait, so what holds the start back is bob, who is connected and
    // joined but not ready.
    Advance(5);
    EXPECT_TRUE(Take(ann, "start").empty());
    Ready(bob);
    // The wait is long over, so the first tick after bob's message starts the battle.
    Advance(0.1);
    EXPECT_EQ(Take(ann, "start").size(), 1u);
}

TEST_F(BattleRoomsTest, ADeathCountsOnceAndOnlyFromItsOwner) {
    int ann = NewUser("ann"), bob = NewUser("bob"), cat = NewUser("cat");
    StartBattle(GameModeType::Deathmatch, {ann, bob, cat});  // ann is the host
    // The three humans come first in the list, so index 3 is the first bot.
    int bot = TakeOne<StartCommand>(ann, "start").users[3].id;
    for (int user : {bob, cat})
        Take(user, "start");
    struct Case {
        int victim;
        int owner;
    };
    // The host owns the deaths of bots, and a human owns their own. Each case gets two foreign
    // reports that must be dropped, then the owner's report twice, which must reach each human as
    // one death.
    for (const Case& c : {Case{bot, ann}, Case{bob, bob}}) {
        // Every other client reports it first, each claiming the kill for itself.
        for (int other : {ann, bob, cat})
            if (other != c.owner)
                Report(other, c.victim, other);
        EXPECT_TRUE(Take(ann, "k").empty()) << c.victim << " is only " << c.owner << "'s to report";
        Report(c.owner, c.victim, cat);
        Report(c.owner, c.victim, cat);
        for (int user : {ann, bob, cat}) {
            auto kills = Take(user, "k");
            ASSERT_EQ(kills.size(), 1u) << "the owner's repeat is the same death";
            auto kill = *Glimmets::Json::Parse<Glimmets::KillCommand>(kills[0]);
            EXPECT_EQ(kill.victim, c.victim);
            EXPECT_EQ(kill.killer, cat);
        }
    }
    Say(ann, std::string(R"({"c":"sb","u":0})"));
    // cat was named as killer in both accepted deaths, so cat has 2. The dropped claims of the
    // others leave them at 0.
    for (const auto& result : TakeOne<Glimmets::ScoreboardCommand>(ann, "sb").tu)
        EXPECT_EQ(result.uge, result.ui == cat ? 2 : 0) << "kills of user " << result.ui;
}

TEST_F(BattleRoomsTest, TheHostReportsTheDeathsOfBotsAndOfHumansHandedToThem) {
    int ann = NewUser("ann"), bob = NewUser("bob"), cat = NewUser("cat");
    int room = StartBattle(GameModeType::Wanted, {ann, bob, cat});
    int bot = TakeOne<StartCommand>(ann, "start").users[3].id;
    // Empties all three players' kill messages and returns ann's count, so each call sees only the
    // deaths since the last one.
    auto killsSeen = [&] {
        Take(bob, "k");
        Take(cat, "k");
        return Take(ann, "k").size();
    };
    // This ties port 5001 to ann, which lets the claim that follows arrive from her own address.
    // bob has sent no datagram yet and so counts as silent.
    ReportAlive(ann, room, ann, 5001);
    Route(Address(5001),
          Glimmets::Datagrams::Encode(Glimmets::ControlClaimDatagram{ann, room, bob}));
    ASSERT_EQ(Take(cat, "cc").size(), 1u) << "silent bob goes to ann's bots";
    Report(cat, bob, cat);
    EXPECT_EQ(killsSeen(), 0u);
    Report(ann, bob, cat);
    EXPECT_EQ(killsSeen(), 1u) << "ann's bots play bob";

    // Without this wait bob's next death would be taken as a repeat of the one just counted. His
    // own datagram then gives him back control of his character.
    Advance(rooms_.Timings().killRepeatSeconds + 0.1);
    ReportAlive(bob, room, bob, 5002);
    Report(ann, bob, cat);
    EXPECT_EQ(killsSeen(), 0u) << "bob is heard again and plays itself";
    Report(bob, bob, cat);
    EXPECT_EQ(killsSeen(), 1u);

    // The bots follow the host role.
    Advance(rooms_.Timings().hostSilenceSeconds + 0.1);
    // bob is heard after the long wait while ann is not, so his claim to the host role succeeds.
    // From then on the bot's death is his to report and no longer ann's.
    ReportAlive(bob, room, bob, 5002);
    Route(Address(5002), Glimmets::Datagrams::Encode(Glimmets::HostClaimDatagram{bob, room}));
    ASSERT_EQ(TakeOne<Glimmets::SocketCommand>(cat, "host").u, bob);
    Report(ann, bot, cat);
    EXPECT_EQ(killsSeen(), 0u);
    Report(bob, bot, cat);
    EXPECT_EQ(killsSeen(), 1u);
}

TEST_F(BattleRoomsTest, ACharacterSeenAliveAgainCanDieAgain) {
    int ann = NewUser("ann"), bob = NewUser("bob");
    int room = StartBattle(GameModeType::Wanted, {ann, bob});
    Take(ann, "start");
    Glimmets::UserInfoCommand alive;
    // The same position datagram of bob is sent twice below, once too early to count as a revival
    // and once late enough.
    alive.u = bob;
    alive.r = room;

    Report(bob, bob, ann);
    rooms_.Timings().killRepeatSeconds = 1;
    // 0.5 s is inside the repeat time of 1 s, so the position does not revive bob and his second
    // report is dropped.
    Advance(0.5);
    // A position sent before the death arrives late: still the same death.
    ASSERT_TRUE(rooms_.RoomOf(bob));
    Authorize(bob);
    Route(Address(5001), Glimmets::Datagrams::Encode(Glimmets::UdpHello{bob, room}));
    Route(Address(5001), Glimmets::Datagrams::Encode(alive));
    Report(bob, bob, ann);
    EXPECT_EQ(Take(ann, "k").size(), 1u);

    // Now 1.5 s after the death, a position proves bob alive again. The datagram must come before
    // the report, since it is what opens the way for a new death.
    Advance(1);
    Route(Address(5001), Glimmets::Datagrams::Encode(alive));
    // The killer is the first bot this time, so the message can be told from the earlier one that
    // named ann.
    Report(bob, bob, 1000000000);
    auto again = Take(ann, "k");
    ASSERT_EQ(again.size(), 1u) << "bob revived and died again";
    EXPECT_NE(again[0].find("\"killer\":1000000000"), std::string::npos);
}

TEST_F(BattleRoomsTest, PresenceIsAnnouncedWhenAMemberGoesSilentLeavesAndReturns) {
    int ann = NewUser("ann"), bob = NewUser("bob");
    StartBattle(GameModeType::Deathmatch, {ann, bob});
    rooms_.Timings().presenceSilenceSeconds = 5;

    Advance(3);
    // ann speaks at 3 s. At 6 s she has been silent for 3 s, under the limit of 5 s, while bob has
    // been silent for longer than that.
    Say(ann, std::string(R"({"c":"hc"})"));
    Advance(3);
    auto away = TakeOne<Glimmets::PresenceInfoCommand>(ann, "pre");
    EXPECT_EQ(away.u, bob);
    EXPECT_EQ(away.dir, 0);
    EXPECT_TRUE(Take(bob, "pre").empty()) << "ann spoke within the wait";
    Advance(3);
    EXPECT_TRUE(Take(ann, "pre").empty()) << "announced once";

    // The return is announced as the message arrives, without a tick.
    Say(bob, std::string(R"({"c":"hc"})"));
    auto back = TakeOne<Glimmets::PresenceInfoCommand>(ann, "pre");
    EXPECT_EQ(back.dir, 1);
    // A lost connection is announced at once, with no wait for the silence limit.
    rooms_.OnConnectionLost(bob, now_, out_);
    EXPECT_EQ(TakeOne<Glimmets::PresenceInfoCommand>(ann, "pre").dir, 0);
}

TEST_F(BattleRoomsTest, ReconnectInfoRestoresTheBattleAndNothingOnceItIsOver) {
    int ann = NewUser("ann"), bob = NewUser("bob");
    rooms_.Timings().roundSeconds = 10;
    int room = StartBattle(GameModeType::Duel, {ann, bob});
    Authorize(ann);
    Route(Address(5001), Glimmets::Datagrams::Encode(Glimmets::UdpHello{ann, room}));
    Glimmets::UserInfoCommand where;
    where.u = ann;
    where.r = room;
    where.x = 4;
    where.y = -2;
    // Position and health arrive in separate datagrams and are joined into one entry of the room
    // info below.
    Route(Address(5001), Glimmets::Datagrams::Encode(where));
    Glimmets::UserHealthCommand health;
    health.u = ann;
    health.r = room;
    health.hp = 321;
    Route(Address(5001), Glimmets::Datagrams::Encode(health));
    // bob's own report gives ann her one kill, the kc of 1 checked below.
    Report(bob, bob, ann);

    Say(ann, R"({"id":)" + std::to_string(room) + R"(,"c":"ri","u":0})");
    auto info = TakeOne<Glimmets::RoomInfoCommand>(ann, "ri");
    EXPECT_EQ(info.host, ann);
    ASSERT_TRUE(info.info);
    // bob sent no position, so ann's entry is the only one.
    ASSERT_EQ(info.info->size(), 1u) << "only characters whose position is known";
    const auto& entry = info.info->at(0);
    EXPECT_EQ(entry.score->user->id, ann);
    EXPECT_EQ(entry.score->kc, 1);
    EXPECT_EQ(entry.ls->x, 4.0f);
    EXPECT_EQ(entry.ls->y, -2.0f);
    EXPECT_EQ(entry.ls->hp, 321.0f);

    // Asking during the battle is remembered: nothing comes now, and the gains follow by
    // themselves when the round ends.
    Say(ann, std::string(R"({"c":"g","u":0})"));
    EXPECT_TRUE(Take(ann, "gainV2").empty()) << "the gains come at the end";
    // The round clock has run from the start and no time has passed since, so this step reaches
    // the 10 s limit.
    Advance(10);
    EXPECT_EQ(Take(ann, "eg").size(), 1u);
    auto gain = TakeOne<Glimmets::UserGainCommand>(ann, "gainV2");
    EXPECT_EQ(gain.ur, 1);
    Say(ann, R"({"id":)" + std::to_string(room) + R"(,"c":"ri","u":0})");
    EXPECT_FALSE(TakeOne<Glimmets::RoomInfoCommand>(ann, "ri").info);
    // Asking again after the end repeats the same gains; af has not moved.
    Say(ann, std::string(R"({"c":"g","u":0})"));
    EXPECT_EQ(TakeOne<Glimmets::UserGainCommand>(ann, "gainV2").af, gain.af);
}

TEST_F(BattleRoomsTest, BadMessagesAreDroppedWithALogLineAndChangeNothing) {
    int ann = NewUser("ann"), bob = NewUser("bob"), cid = NewUser("cid");
    int room = StartBattle(GameModeType::Deathmatch, {ann, bob});
    // A real room that belongs to cid, so ann's messages about it fail for not being hers rather
    // than for naming an unknown room.
    int other = rooms_.AssignRoom(cid, Mode(GameModeType::Duel), std::nullopt);
    // Clears what the start of the battle sent, so a reply or broadcast caused by a bad message
    // would stand out.
    out_.messages.clear();

    // Each case pairs a text with a piece of the log line it must cause. They cover unreadable
    // JSON, an unknown code, missing or wrongly typed fields, a killer who is not in the battle, a
    // foreign room and a second authorisation.
    const std::pair<std::string, const char*> cases[] = {
        {"{not json", "cannot be read"},
        {"", "cannot be read"},
        {"null", "cannot be read"},
        {R"({"c":5})", "cannot be read"},
        {R"({"c":"zz","u":0})", "unknown code \"zz\""},
        {R"({"c":"k","killer":1})", "no victim"},
        {R"({"c":"k","killer":1,"victim":"x"})", "cannot be read"},
        {R"({"c":"k","killer":77,"victim":)" + std::to_string(bob) + "}", "not in a running"},
        {R"({"id":)" + std::to_string(other) + R"(,"c":"j","u":0})", "was not given to it"},
        {R"({"id":)" + std::to_string(other) + R"(,"c":"ri","u":0})", "is not its room"},
        {R"({"c":"auth","t":"x"})", "authorised already"},
    };
    for (const auto& [text, logged] : cases) {
        Say(ann, text);
        EXPECT_TRUE(Logged(logged)) << text;
    }
    EXPECT_TRUE(out_.messages.empty());
    // A proper report must still go through, which shows the bad ones did not harm the running
    // battle.
    Report(bob, bob, ann);
    EXPECT_EQ(Take(bob, "k").size(), 1u) << "room " << room << " still works";
}

TEST_F(BattleRoomsTest, BattleResultsArePostedOnceByParticipantsOfEndedBattles) {
    int ann = NewUser("ann"), bob = NewUser("bob");
    rooms_.Timings().roundSeconds = 5;
    int room = StartBattle(GameModeType::Duel, {ann});
    BattleReport result;
    result.roomId = room;
    result.gameMode = Mode(GameModeType::Duel);
    result.glimmyId = content_.seed.newAccount.selected;
    result.userRank = 2;  // nobody died: a defeat
    // Refused because the battle is still running, although the report itself will be accepted
    // later.
    EXPECT_THROW(rooms_.CheckResult(ann, result), Refused);
    Advance(5);
    // The battle has ended, but bob took no part in it.
    EXPECT_THROW(rooms_.CheckResult(bob, result), Refused);
    // Each copy differs from the good report in one field: the mode, or the room number.
    BattleReport team = result, missing = result;
    team.gameMode = Mode(GameModeType::Team);
    missing.roomId = room + 1;
    EXPECT_THROW(rooms_.CheckResult(ann, team), Refused);
    EXPECT_THROW(rooms_.CheckResult(ann, missing), Refused);
    EXPECT_NO_THROW(rooms_.CheckResult(ann, result));
    // Checking a result does not use it up; recording does, so the second recording for the same
    // room is refused.
    store_.RecordBattleResult(ann, result, WallClock::now());
    EXPECT_THROW(store_.RecordBattleResult(ann, result, WallClock::now()), Refused);
}

// A result is checked against the server's own record of the battle: one death (the bot's, by
// ann), rank 1, the creature ann played, 5 s long. A post that disagrees is refused.
TEST_F(BattleRoomsTest, AResultThatDisagreesWithTheServersRecordIsRefused) {
    int ann = NewUser("ann");
    rooms_.Timings().roundSeconds = 5;
    int room = StartBattle(GameModeType::Duel, {ann});
    int bot = TakeOne<Glimmets::StartCommand>(ann, "start").users[1].id;
    // In this Duel the list holds ann and one bot, and this single death is what the counts below
    // are measured against.
    Report(ann, bot, ann);  // the host reports its bot's death
    Advance(5);
    BattleReport fair;
    fair.roomId = room;
    fair.gameMode = Mode(GameModeType::Duel);
    fair.glimmyId = content_.seed.newAccount.selected;
    fair.userRank = 1;
    fair.killCount = fair.highestKillStreak = 1;
    fair.battleTime = 5;
    // Each case changes one field of the fair report and names a piece of the expected refusal.
    // With one death on record, a killCount of 2, let alone 2147483647, is already too many, and
    // so is a deadCount of 2.
    const struct {
        void (*forge)(BattleReport&);
        const char* refused;
    } cases[] = {
        {[](BattleReport& r) { r.userRank = 2; }, "ur is not the rank"},
        {[](BattleReport& r) { r.glimmyId += 1; }, "pi is not the creature"},
        {[](BattleReport& r) { r.killCount = 2147483647; }, "kc is more than the 1 deaths"},
        {[](BattleReport& r) { r.deadCount = 2; }, "dc is more than"},
        {[](BattleReport& r) { r.highestKillStreak = 5; }, "hks is more than"},
        {[](BattleReport& r) { r.battleTime = 600; }, "gt is longer"},
    };
    for (const auto& each : cases) {
        // A fresh copy for each case keeps one change from carrying over into the next.
        BattleReport forged = fair;
        each.forge(forged);
        try {
            rooms_.CheckResult(ann, forged);
            // Reached when no exception was thrown, which would otherwise pass unnoticed.
            ADD_FAILURE() << "accepted: " << each.refused;
        } catch (const Refused& e) {
            EXPECT_EQ(e.Status(), kConflict);
            EXPECT_NE(std::string(e.what()).find(each.refused), std::string::npos) << e.what();
        }
    }
    // The true report still passes after six refusals, so a refused attempt does not cost the
    // player the result.
    EXPECT_NO_THROW(rooms_.CheckResult(ann, fair));
}

}  // namespace
}  // namespace devserver
