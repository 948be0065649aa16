/*
 * Each test fills in a Faults, passes it to Serve() and then plays a short Duel over real loopback
 * sockets to see what the fault does to the player. Serve() must come before InBattle(), because
 * it replaces the running server and a client takes its ports from the server of that moment. The
 * times are real, so the checks leave a margin around each configured moment.
 */
#include "LoopbackFixture.h"

namespace devserver {
namespace {

using namespace std::chrono_literals;
using Glimmets::GameModeType;
using testing::Form;
namespace Datagrams = Glimmets::Datagrams;

class FaultsTest : public LoopbackFixture {
protected:
    // One player in a running Duel against the server's bot.
    std::unique_ptr<Client> InBattle() {
        auto ann = Player("ann", GameModeType::Duel);
        // "start" marks the moment from which the tests count, so their sleeps and waits must
        // follow this call directly.
        EXPECT_TRUE(ann->WaitFor("start"));
        return ann;
    }
    static Form Result(int roomId) {
        return {{"bi", std::to_string(roomId)},
                {"gm", "6"},
                {"pi", "1"},
                {"ur", "2"},
                {"ir", "false"},
                {"kc", "0"},
                {"dc", "0"},
                {"csc", "0"},
                {"ha", "0"},
                {"s1d", "0"},
                {"s2d", "0"},
                {"s3d", "0"},
                {"hks", "0"},
                {"wrc", "0"},
                {"rt", "0"},
                {"gt", "1"}};
    }
};

TEST_F(FaultsTest, ClosesTheFirstHumansConnectionOnceAtTheGivenTimeIntoTheBattle) {
    Faults faults;
    faults.closeConnectionAt = 0.5;
    Serve(faults);
    auto ann = InBattle();
    EXPECT_FALSE(ann->WaitClosed(300ms)) << "not before the time";
    EXPECT_TRUE(ann->WaitClosed(2s));
    EXPECT_TRUE(sink_->Contains("Fault: closing the connection of user 1 in room 1"));

    // The 30-second round is still running, so the backend gives the same room and the player
    // comes back to the same battle.
    EXPECT_EQ(ann->StartBattle(static_cast<int>(GameModeType::Duel)), room_);
    ann->Connect();
    ASSERT_EQ(ann->Authorize(), 0);
    // The battle is already past 0.5 s here, so a fault that could fire again would close this
    // second connection within the wait.
    EXPECT_FALSE(ann->WaitClosed(700ms)) << "once per battle";
}

TEST_F(FaultsTest, HoldsBackTheFirstHumansKeepAlivesForAWhile) {
    Faults faults;
    faults.silenceAt = 0.3;
    faults.silenceSeconds = 1.5;
    Serve(faults, 50ms);
    auto ann = InBattle();
    // The silence lasts from 0.3 s to 1.8 s into the battle. The counts are read at about 0.45 s,
    // 0.85 s and 2.45 s: twice inside it and once well after it, with a keep-alive due every 50 ms
    // otherwise.
    std::this_thread::sleep_for(450ms);
    int before = ann->KeepAlivesReceived();
    EXPECT_GT(before, 0);
    std::this_thread::sleep_for(400ms);
    EXPECT_EQ(ann->KeepAlivesReceived(), before) << "silent";
    std::this_thread::sleep_for(1600ms);
    EXPECT_GT(ann->KeepAlivesReceived(), before) << "back after the silence";
    EXPECT_FALSE(ann->WaitClosed(10ms));
}

TEST_F(FaultsTest, LosesTheGivenShareOfDatagramsEachWay) {
    Faults faults;
    faults.datagramLossPercent = 50;
    Serve(faults);
    auto ann = InBattle();
    auto ping = Datagrams::Encode(Glimmets::PingDatagram{7});
    bool bound = false;
    for (int i = 0; i < 20 && !bound; ++i) {  // the hello may be lost too
        ann->Hello(room_);
        ann->SendDatagram(ping);
        bound = ann->NextDatagram(100ms).has_value();
    }
    ASSERT_TRUE(bound);
    // Echoes still on their way from the binding loop are drained here, or they would be counted
    // below.
    while (ann->NextDatagram(100ms)) {
    }
    constexpr int kSent = 400;
    int echoed = 0;
    for (int i = 0; i < kSent; ++i) {
        ann->SendDatagram(ping);
        std::this_thread::sleep_for(1ms);
    }
    while (ann->NextDatagram(200ms))
        ++echoed;
    // Half lost on the way in, half of the rest on the way back.
    EXPECT_GT(echoed, kSent * 15 / 100);
    // Of 400 pings about 400 * 0.5 * 0.5 = 100 come back; the bounds are 60 and 140. Loss in one
    // direction only would give about 200 and fail.
    EXPECT_LT(echoed, kSent * 35 / 100);
}

TEST_F(FaultsTest, RefusesBattleResultsForTheFirstPostsOrSeconds) {
    struct Case {
        int posts;
        double seconds;
    };
    // One outage is counted in posts, the other in seconds, and the same steps fit both: two posts
    // at once are refused, and the third, 1.1 s after the first, is past either limit.
    for (Case outage : {Case{2, 0}, Case{0, 1.0}}) {
        Faults faults;
        faults.refusedResultPosts = outage.posts;
        faults.refusedResultSeconds = outage.seconds;
        Serve(faults);
        // Must precede InBattle(), so that the battle starts with a one-second round instead of
        // the fixture's 30 seconds.
        server_->SetRoundSeconds(1);
        auto ann = InBattle();
        ASSERT_TRUE(ann->WaitFor("gainV2", 3s));
        auto first = std::chrono::steady_clock::now();
        EXPECT_EQ(ann->Post("/v1/battle/result", Result(room_)).status, 503);
        EXPECT_EQ(ann->Post("/v1/battle/result", Result(room_)).status, 503);
        std::this_thread::sleep_until(first + 1100ms);
        auto landed = ann->Post("/v1/battle/result", Result(room_));
        EXPECT_EQ(landed.status, 200) << landed.body;
        EXPECT_EQ(ann->Post("/v1/battle/result", Result(room_)).status, 409) << "recorded once";
    }
}

}  // namespace
}  // namespace devserver
