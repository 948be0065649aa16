/*
 * Feeds encoded datagrams to the battle server's routing and checks which addresses each one is
 * sent on to, or which log line explains its drop. A hello binds an address to a user and a room;
 * from then on the address tells who is sending, and the users and rooms named in a datagram are
 * checked against that binding. The tests cover forwarding, moving a binding, ownership of
 * characters, malformed input, limits on logging, and claims on a silent host or rival. Time
 * passes only when a test moves the fixture's clock.
 */
#include "BattleFixture.h"

namespace devserver {
namespace {

using Glimmets::GameModeType;
namespace Datagrams = Glimmets::Datagrams;

class DatagramRoutingTest : public BattleFixture {
protected:
    // Sets up two battles: ann and bob with bots in one room, cid as the only human in the other.
    // The start message lists ann and bob first, so index 2 is the first bot. The hellos come last
    // because they need the room numbers, and without them the server would not know the
    // addresses. A hello gets no reply.
    void SetUp() override {
        ann_ = NewUser("ann");
        bob_ = NewUser("bob");
        room_ = StartBattle(GameModeType::Deathmatch, {ann_, bob_});
        bot_ = TakeOne<Glimmets::StartCommand>(ann_, "start").users[2].id;
        cid_ = NewUser("cid");
        otherRoom_ = StartBattle(GameModeType::Duel, {cid_});
        EXPECT_TRUE(Route(annAt_, Datagrams::Encode(Glimmets::UdpHello{ann_, room_})).empty());
        Route(bobAt_, Datagrams::Encode(Glimmets::UdpHello{bob_, room_}));
        Route(cidAt_, Datagrams::Encode(Glimmets::UdpHello{cid_, otherRoom_}));
    }
    // Fills in just the user and the room, which decide the routing; the other fields keep their
    // defaults.
    Glimmets::UserInfoCommand InfoOf(int user, int room) const {
        Glimmets::UserInfoCommand info;
        info.u = user;
        info.r = room;
        return info;
    }
    using Targets = std::vector<Endpoint>;

    int ann_ = 0, bob_ = 0, cid_ = 0, bot_ = 0, room_ = 0, otherRoom_ = 0;
    Endpoint annAt_ = Address(4001), bobAt_ = Address(4002), cidAt_ = Address(4003);
};

TEST_F(DatagramRoutingTest, EachTagGoesWhereTheProtocolSays) {
    Glimmets::UserHealthCommand health;
    health.u = bot_;  // the host reports its bots
    health.r = room_;
    Glimmets::SkillInfoCommand skill;
    skill.u = bob_;
    skill.r = room_;
    skill.skillIndex = 2;
    // Positions go to the others in the room but not back to the sender, health and skills go to
    // everyone including the sender, and a ping returns to its sender alone.
    EXPECT_EQ(Route(annAt_, Datagrams::Encode(InfoOf(ann_, room_))), Targets{bobAt_});
    EXPECT_EQ(Route(annAt_, Datagrams::Encode(InfoOf(bot_, room_))), Targets{bobAt_});
    EXPECT_EQ(Route(annAt_, Datagrams::Encode(health)), (Targets{annAt_, bobAt_}));
    EXPECT_EQ(Route(bobAt_, Datagrams::Encode(skill)), (Targets{annAt_, bobAt_}));
    EXPECT_EQ(Route(bobAt_, Datagrams::Encode(Glimmets::PingDatagram{123})), Targets{bobAt_});
    EXPECT_EQ(Route(cidAt_, Datagrams::Encode(InfoOf(cid_, otherRoom_))), Targets{})
        << "alone in its room";
}

// Another process on the user's host cannot take its traffic over: the first binding holds
// until the user's connection authorises again (a reconnect), which lets the next hello move it.
TEST_F(DatagramRoutingTest, AUsersFirstBindingHoldsUntilItsConnectionAuthorisesAgain) {
    Endpoint stranger = Address(4010);
    Route(stranger, Datagrams::Encode(Glimmets::UdpHello{bob_, room_}));
    EXPECT_TRUE(Logged("until its connection authorises again"));
    EXPECT_EQ(Route(annAt_, Datagrams::Encode(InfoOf(ann_, room_))), Targets{bobAt_});
    // The refused hello bound nothing, so even a ping from this address gets no answer.
    EXPECT_TRUE(Route(stranger, Datagrams::Encode(Glimmets::PingDatagram{1})).empty());

    Endpoint moved = Address(4011);
    Authorize(bob_);
    Route(moved, Datagrams::Encode(Glimmets::UdpHello{bob_, room_}));
    EXPECT_EQ(Route(annAt_, Datagrams::Encode(InfoOf(ann_, room_))), Targets{moved});
    EXPECT_TRUE(Route(bobAt_, Datagrams::Encode(Glimmets::PingDatagram{1})).empty())
        << "the old address is bound no more";
    // The authorisation was used up by the move to the new address, so this hello from the old one
    // changes nothing.
    Route(bobAt_, Datagrams::Encode(Glimmets::UdpHello{bob_, room_}));
    EXPECT_EQ(Route(annAt_, Datagrams::Encode(InfoOf(ann_, room_))), Targets{moved})
        << "one re-authorisation, one move";
}

// Positions, health and skills of a character come only from its owner: the human itself, or
// the host (ann) for its bots.
TEST_F(DatagramRoutingTest, ADatagramAboutAnotherUsersCharacterIsDropped) {
    Glimmets::UserHealthCommand health;
    health.u = ann_;
    health.r = room_;
    Glimmets::SkillInfoCommand skill;
    skill.u = bot_;
    skill.r = room_;
    // All four come from bob's address: two name ann and two name the bot, and he owns neither.
    for (const auto& bytes :
         {Datagrams::Encode(InfoOf(ann_, room_)), Datagrams::Encode(InfoOf(bot_, room_)),
          Datagrams::Encode(health), Datagrams::Encode(skill)})
        EXPECT_TRUE(Route(bobAt_, bytes).empty());
    EXPECT_TRUE(Logged("not its character"));
    // The same bytes that were dropped from bob are delivered from ann, so it is the sender that
    // decides and not the contents.
    EXPECT_EQ(Route(annAt_, Datagrams::Encode(skill)), (Targets{annAt_, bobAt_}));
}

TEST_F(DatagramRoutingTest, RefusesBadDatagramsAndOnesForOtherRoomsOrUsers) {
    // One byte short: a position datagram needs 36 bytes and this one has 35.
    auto shortInfo = Datagrams::Encode(InfoOf(ann_, room_));
    shortInfo.pop_back();
    Glimmets::SkillInfoCommand badSkill;
    badSkill.u = ann_;
    badSkill.r = room_;
    badSkill.skillIndex = 7;
    // Each is sent from ann's address and paired with a part of the line it must log. The first
    // four are malformed in length, tag or skill index; the rest are well formed but name a room,
    // a user or a claim that does not fit ann's binding.
    const std::pair<Datagrams::Bytes, const char*> cases[] = {
        {shortInfo, "needs 36"},
        {{'z', 'z', 0, 0, 0, 0, 0, 0, 0, 0}, "unknown datagram tag"},
        {{'u'}, "shorter than its tag"},
        {Datagrams::Encode(badSkill), "outside the kit"},
        {Datagrams::Encode(InfoOf(cid_, otherRoom_)), "not its battle"},
        {Datagrams::Encode(InfoOf(ann_, otherRoom_)), "not its battle"},
        {Datagrams::Encode(InfoOf(77, room_)), "not its battle"},
        {Datagrams::Encode(Glimmets::HostClaimDatagram{bob_, room_ + 100}), "host claim"},
        {Datagrams::Encode(Glimmets::ControlClaimDatagram{ann_, room_, bot_}), "control claim"},
    };
    for (const auto& [bytes, logged] : cases) {
        // The clock moves by more than the one second of the limit, or the later of the three
        // cases in a row that log "not its battle" would be held back.
        now_ += std::chrono::milliseconds(1100);  // one line of a kind a second
        EXPECT_TRUE(Route(annAt_, bytes).empty()) << logged;
        EXPECT_TRUE(Logged(logged)) << logged;
    }
    EXPECT_TRUE(Route(Address(4999), Datagrams::Encode(InfoOf(ann_, room_))).empty());
    EXPECT_TRUE(Logged("bound to no room"));
    // Hellos for a room not the user's, for another user's address, or from another host.
    Route(Address(4998), Datagrams::Encode(Glimmets::UdpHello{ann_, otherRoom_}));
    Route(Address(4997, "127.0.0.2"), Datagrams::Encode(Glimmets::UdpHello{ann_, room_}));
    // Had one of the two hellos been accepted, bob's position would go to port 4998 or 4997
    // instead of ann's address.
    EXPECT_EQ(Route(bobAt_, Datagrams::Encode(InfoOf(bob_, room_))), Targets{annAt_})
        << "ann's binding is unchanged";
    EXPECT_EQ(Route(cidAt_, Datagrams::Encode(Glimmets::PingDatagram{5})), Targets{cidAt_});
}

// Dropped datagrams come at their sender's rate: a line of each kind a second, and the number
// held back once that second is over.
TEST_F(DatagramRoutingTest, DroppedDatagramsLogALineOfEachKindASecond) {
    // The setup may have logged already, so only the text after this point is counted.
    const std::string before = logText_.str();
    for (int i = 0; i < 100; ++i) {
        Route(annAt_, {'z', 'z', 0, 0});
        Route(Address(4999), Datagrams::Encode(InfoOf(ann_, room_)));
    }
    Advance(0.5);
    const std::string burst = logText_.str().substr(before.size());
    // Two kinds were dropped 100 times each within half a second, and each kind has logged its
    // first drop only.
    EXPECT_EQ(std::count(burst.begin(), burst.end(), '\n'), 2) << burst;
    // That makes 1.1 seconds in all, so the second is over and each kind reports the 99 it held
    // back.
    Advance(0.6);
    EXPECT_TRUE(Logged("Dropped 99 more datagrams in the last second: malformed"));
    EXPECT_TRUE(
        Logged("Dropped 99 more datagrams in the last second: the address is bound to no room"));
}

TEST_F(DatagramRoutingTest, AHostClaimIsGrantedOnlyWhenTheHostIsSilent) {
    rooms_.Timings().hostSilenceSeconds = 2;
    // Messages from the start of the battle are cleared so that the checks below see only answers
    // to the claims.
    out_.messages.clear();
    Route(annAt_, Datagrams::Encode(InfoOf(ann_, room_)));
    Route(bobAt_, Datagrams::Encode(Glimmets::HostClaimDatagram{bob_, room_}));
    // A refused claim is still answered, to the claimant alone, with the host that stays in place.
    EXPECT_EQ(TakeOne<Glimmets::SocketCommand>(bob_, "host").u, ann_) << "refused: ann is heard";
    EXPECT_TRUE(Take(ann_, "host").empty());

    // With 2.5 seconds of silence against a limit of 2, the claim is granted and both players are
    // told of the new host.
    Advance(2.5);
    Route(bobAt_, Datagrams::Encode(Glimmets::HostClaimDatagram{bob_, room_}));
    EXPECT_EQ(TakeOne<Glimmets::SocketCommand>(ann_, "host").u, bob_);
    EXPECT_EQ(TakeOne<Glimmets::SocketCommand>(bob_, "host").u, bob_);
}

TEST_F(DatagramRoutingTest, AControlClaimHandsASilentRivalToTheBots) {
    rooms_.Timings().rivalSilenceSeconds = 5;
    int dan = NewUser("dan");
    out_.messages.clear();
    // Bob's position counts as a sign of life, so the claim right after it is refused, here
    // without any message.
    Route(bobAt_, Datagrams::Encode(InfoOf(bob_, room_)));
    Route(annAt_, Datagrams::Encode(Glimmets::ControlClaimDatagram{ann_, room_, bob_}));
    EXPECT_TRUE(out_.messages.empty()) << "bob is heard";
    // The silence now equals the limit of 5 seconds exactly, which is already enough.
    Advance(5);
    Route(annAt_, Datagrams::Encode(Glimmets::ControlClaimDatagram{ann_, room_, bob_}));
    EXPECT_EQ(TakeOne<Glimmets::SocketCommand>(ann_, "cc").u, bob_);
    EXPECT_TRUE(Take(bob_, "cc").empty()) << "never to the rival itself";
    Route(annAt_, Datagrams::Encode(Glimmets::ControlClaimDatagram{ann_, room_, dan}));
    EXPECT_TRUE(Logged("control claim")) << "dan is in no battle";
}

}  // namespace
}  // namespace devserver
