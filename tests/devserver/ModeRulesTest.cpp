/*
 * Plays the game modes by their rules up to the end of a battle, with time moved by Advance()
 * instead of waiting. Most tests start a room through the fixture, report deaths as a client
 * would, and read the resulting messages with Take() and TakeOne(), which remove what they return.
 * Three tests build a rules object over hand-made participants instead, to reach cases that random
 * bots or targets would make hard to arrange. There the test itself sets the state that a room
 * would keep.
 */
#include "BattleFixture.h"

#include "devserver/battle/ContagionRules.h"
#include "devserver/battle/TreasureHuntRules.h"
#include "devserver/battle/WantedRules.h"

namespace devserver {
namespace {

using Glimmets::GameModeType;
using Glimmets::StartCommand;
using Glimmets::UserGainCommand;

class ModeRulesTest : public BattleFixture {
protected:
    // One human against bots; the start message.
    StartCommand Solo(GameModeType mode, int roundSeconds = 60) {
        // A new name for each call gives a second Solo() in the same test a fresh user, with no
        // battle or messages left from the first.
        user_ = NewUser("solo" + std::to_string(++solos_));
        rooms_.Timings().roundSeconds = roundSeconds;
        room_ = StartBattle(mode, {user_});
        return TakeOne<StartCommand>(user_, "start");
    }
    static std::vector<int> IdsOfTeam(const StartCommand& start, int team) {
        std::vector<int> ids;
        for (const auto& user : start.users)
            if (user.team == team)
                ids.push_back(user.id);
        return ids;
    }
    // A death the human reports, then the victim seen alive again once it may die again.
    void KillAndRevive(int victim, int killer) {
        Report(user_, victim, killer);
        // A repeated report of the same victim within killRepeatSeconds is not a new death, so the
        // clock must pass that span before the next kill can count; the 0.1 s puts it clearly
        // beyond.
        Advance(rooms_.Timings().killRepeatSeconds + 0.1);
        ReportAlive(user_, room_, victim);
    }
    // Requires exactly one "eg" and returns the rank from the gains. It takes both messages, so it
    // can be called once per battle.
    int EndRank() {
        EXPECT_EQ(Take(user_, "eg").size(), 1u);
        return TakeOne<UserGainCommand>(user_, "gainV2").ur;
    }

    int solos_ = 0;
    int user_ = 0;
    int room_ = 0;
};

TEST_F(ModeRulesTest, DuelEndsAtTheThirdKillOrAtTheTimeWithATieLosing) {
    // The human is users[0], so users[1] is the bot.
    int bot = Solo(GameModeType::Duel).users[1].id;
    for (int i = 0; i < 3; ++i)
        KillAndRevive(bot, user_);
    EXPECT_EQ(Take(user_, "k").size(), 3u);
    EXPECT_EQ(EndRank(), 1);

    Solo(GameModeType::Duel, 5);
    Advance(5);
    EXPECT_EQ(EndRank(), 2) << "0 to 0 wins nothing";
}

TEST_F(ModeRulesTest, DeathmatchEndsWithTheLastOneStandingAndPaysTheFirstPlace) {
    auto start = Solo(GameModeType::Deathmatch);
    auto before = BalanceOf(user_);
    // All the bots die without the clock moving, so the battle ends by the last death and not by
    // its time.
    for (const auto& user : start.users)
        if (user.ai)
            Report(user_, user.id, user_);
    EXPECT_EQ(EndRank(), 1);
    const Reward& first = content_.seed.battleRewards.placements[0];
    auto after = BalanceOf(user_);
    EXPECT_EQ(after.CurrentFame, before.CurrentFame + first.fame);
    EXPECT_EQ(after.Coin, before.Coin + first.coin);
    EXPECT_EQ(after.Dna, before.Dna + first.dna);
}

TEST_F(ModeRulesTest, DeathmatchRanksTheLivingFirstThenTheLaterDeaths) {
    int ann = NewUser("ann"), bob = NewUser("bob");
    rooms_.Timings().roundSeconds = 10;
    StartBattle(GameModeType::Deathmatch, {ann, bob});
    Report(bob, bob, ann);
    Advance(10);
    EXPECT_EQ(TakeOne<UserGainCommand>(ann, "gainV2").ur, 1) << "alive with a kill";
    // Six take part. Ann leads the living through her kill, the four bots follow, and bob's death
    // puts him after them all.
    EXPECT_EQ(TakeOne<UserGainCommand>(bob, "gainV2").ur, 6) << "the only death ranks last";
}

TEST_F(ModeRulesTest, WantedRoundsAwardTargetStarsAndEndAfterTheLastRound) {
    auto start = Solo(GameModeType::Wanted, 10);
    const auto& rules = content_.Mode(8)->battle;
    ASSERT_EQ(start.targets.size(), 2u);
    for (const auto& target : start.targets) {
        EXPECT_GE(target.stars, rules.targetStars[0]);
        EXPECT_LE(target.stars, rules.targetStars[1]);
    }
    // The human may be drawn as a target too, so the test picks the one of the two that is not the
    // human.
    const auto& prey = start.targets[0].id == user_ ? start.targets[1] : start.targets[0];
    Report(user_, prey.id, user_);
    Say(user_, std::string(R"({"c":"sb","u":0})"));
    auto board = TakeOne<Glimmets::ScoreboardCommand>(user_, "sb");
    EXPECT_EQ(board.tu[0].ui, user_);
    // The human had no stars before, so the score equals the value of this one target.
    EXPECT_EQ(board.tu[0].ugm, prey.stars);

    // Before each Advance() the battle must still be running. Every round's end, the last one
    // included, brings a "target" message, and after the loop the "eg" is there for EndRank().
    for (int round = 1; round <= rules.rounds; ++round) {
        EXPECT_TRUE(Take(user_, "eg").empty()) << "round " << round;
        Advance(10);
        auto next = TakeOne<Glimmets::WantedTargetCommand>(user_, "target");
        EXPECT_EQ(next.roundTime, 10);
        EXPECT_EQ(next.targets.size(), 2u);
    }
    EndRank();
}

TEST_F(ModeRulesTest, AWantedTargetThatSurvivesItsRoundEarnsTheSurvivalStars) {
    std::vector<Participant> participants(4);
    for (int i = 0; i < 4; ++i)
        participants[i].rival.id = i + 1;
    Outbox out;
    std::mt19937_64 random(3);
    RulesContext battle{participants, out, random, now_};
    const BattleRules& rules = content_.Mode(8)->battle;
    WantedRules wanted(10, rules);
    auto targets = wanted.Start(battle);
    ASSERT_EQ(targets.size(), 2u);
    wanted.Begin(now_);
    Participant& survivor = *battle.Find(targets[0].id);
    Participant& dead = *battle.Find(targets[1].id);
    // With no killer the target's stars go to nobody, and the dead target must not get the
    // survival stars either.
    wanted.OnDeath(battle, dead, nullptr);
    // The round lasts 10 s from Begin(): at 9 s nothing is paid, at 10 s the survivor is. Tick()
    // returns false both times because the battle goes on with another round.
    battle.now = now_ + std::chrono::seconds(9);
    EXPECT_FALSE(wanted.Tick(battle));
    EXPECT_EQ(survivor.stars, 0) << "the round is not over";
    battle.now = now_ + std::chrono::seconds(10);
    EXPECT_FALSE(wanted.Tick(battle));
    EXPECT_EQ(survivor.stars, rules.survivalStars);
    EXPECT_EQ(dead.stars, 0);
}

TEST_F(ModeRulesTest, TeamRoundsEndWhenATeamIsDownAndTheBattleAtTwoWins) {
    auto start = Solo(GameModeType::Team);
    auto enemies = IdsOfTeam(start, 2);
    ASSERT_EQ(enemies.size(), 3u);
    for (int enemy : enemies)
        Report(user_, enemy, user_);
    auto round = TakeOne<Glimmets::NewRoundCommand>(user_, "nr");
    EXPECT_EQ(round.team1, 1);
    EXPECT_EQ(round.team2, 0);
    EXPECT_EQ(round.spawn1, IdsOfTeam(start, 1));
    EXPECT_EQ(round.spawn2, enemies);

    // This report falls into the break between rounds. It must add no "k" to the three already
    // sent, and no score.
    Report(user_, enemies[0], user_);
    EXPECT_EQ(Take(user_, "k").size(), 3u) << "the dead stay dead until the next round";
    // Deaths count again only after the break, so the second round's kills must wait for it.
    Advance(content_.Mode(11)->battle.roundBreakSeconds + 0.1);
    for (int enemy : enemies)
        Report(user_, enemy, user_);
    EXPECT_EQ(TakeOne<Glimmets::NewRoundCommand>(user_, "nr").team1, 2);
    EXPECT_EQ(EndRank(), 1);
}

TEST_F(ModeRulesTest, TeamRoundsAtTheTimeGoToTheTeamWithMoreLeftAndTiesToNobody) {
    auto start = Solo(GameModeType::Team, 5);
    // The victim is a teammate, which leaves team 2 with more players alive when the 5 seconds are
    // up.
    Report(user_, IdsOfTeam(start, 1)[1], user_);
    Advance(5);
    EXPECT_EQ(TakeOne<Glimmets::NewRoundCommand>(user_, "nr").team2, 1);
    for (int round = 2; round <= 3; ++round) {
        // The break comes first and the 5 seconds of play after it. Nobody dies in rounds 2 and 3,
        // so the score stays 0 to 1.
        Advance(content_.Mode(11)->battle.roundBreakSeconds + 0.1);
        Advance(5);
        auto tie = TakeOne<Glimmets::NewRoundCommand>(user_, "nr");
        EXPECT_EQ(tie.team1, 0) << "round " << round;
        EXPECT_EQ(tie.team2, 1) << "round " << round;
    }
    EXPECT_EQ(EndRank(), 2) << "the third round is the last";
}

TEST_F(ModeRulesTest, ShootoutScoresEveryDeathForTheOtherTeamUpToTheWinCount) {
    auto start = Solo(GameModeType::Shootout);
    auto enemies = IdsOfTeam(start, 2);
    int winKills = content_.Mode(12)->battle.winKills;
    // A death in team 1 scores for team 2. Taking its "k" here leaves only the kills of the loop
    // for the count below.
    KillAndRevive(IdsOfTeam(start, 1)[1], enemies[0]);
    auto first = TakeOne<Glimmets::KillCommand>(user_, "k");
    EXPECT_EQ(first.team1, 0);
    EXPECT_EQ(first.team2, 1);
    for (int kill = 1; kill <= winKills; ++kill)
        KillAndRevive(enemies[kill % 3], user_);
    auto kills = Take(user_, "k");
    ASSERT_EQ(kills.size(), static_cast<std::size_t>(winKills));
    EXPECT_EQ(Glimmets::Json::Parse<Glimmets::KillCommand>(kills.back())->team1, winKills);
    EXPECT_EQ(EndRank(), 1);
}

TEST_F(ModeRulesTest, TreasureCarrierEarnsAStarASecondAndLosesTheTreasureToItsKiller) {
    auto start = Solo(GameModeType::TreasureHunt, 30);
    ASSERT_EQ(start.targets.size(), 1u);
    EXPECT_GE(start.targets[0].id, 0);
    EXPECT_LT(start.targets[0].id, content_.Mode(10)->battle.treasureCases);
    int bot = start.users[1].id;
    std::string score = R"({"c":"tb","u":)" + std::to_string(user_) + "}";
    Say(user_, R"({"c":"tt","u":)" + std::to_string(user_) + "}");
    // The human already carries the treasure, so this claim for the bot is ignored; otherwise the
    // stars below would not be counted for the human.
    Say(user_, R"({"c":"tt","u":)" + std::to_string(bot) + "}");  // another client's view
    for (int second = 0; second < 3; ++second) {
        Say(user_, score);
        // The two reports in one second give one star, so three seconds give 3 and not 6.
        Say(user_, score);  // every client reports each star
        Advance(1);
    }
    Report(user_, user_, bot);
    // Sent after the treasure went to the bot, so it must not count: the board still shows 3
    // below.
    Say(user_, score);
    Say(user_, R"({"id":)" + std::to_string(room_) + R"(,"c":"ri","u":0})");
    EXPECT_EQ(TakeOne<Glimmets::RoomInfoCommand>(user_, "ri").targets.at(0).cu, bot);
    Say(user_, std::string(R"({"c":"sb","u":0})"));
    EXPECT_EQ(TakeOne<Glimmets::ScoreboardCommand>(user_, "sb").tu[0].ugm, 3);
    Advance(30);
    EXPECT_EQ(EndRank(), 1);
}

TEST_F(ModeRulesTest, ACarrierDyingWithoutAKillerHandsTheTreasureToTheFirstLivingInStartOrder) {
    std::vector<Participant> participants(3);
    for (int i = 0; i < 3; ++i)
        participants[i].rival.id = i + 1;
    Outbox out;
    std::mt19937_64 random(3);
    RulesContext battle{participants, out, random, now_};
    TreasureHuntRules rules(60, 5);
    rules.Start(battle);
    rules.OnTreasureTaken(battle, 2);
    auto carrier = [&] { return rules.Targets().at(0).cu; };
    // Carrier 2 dies by its own hand and 1 is the first alive. Then 1 dies with no killer (0)
    // while 2 is still dead, so it goes to 3. Last, 2 is alive again and kills 3, and takes it as
    // the killer.
    for (auto [victim, killer, expected] : {std::tuple{2, 2, 1}, {1, 0, 3}, {3, 2, 2}}) {
        Participant& dead = *battle.Find(victim);
        // Set before OnDeath(), because the rules look for a living participant and must pass over
        // the one that just died.
        dead.dead = true;
        if (victim == 3)
            battle.Find(2)->dead = false;  // revived meanwhile
        rules.OnDeath(battle, dead, killer ? battle.Find(killer) : nullptr);
        EXPECT_EQ(carrier(), expected) << victim;
    }
}

TEST_F(ModeRulesTest, ContagionInfectsTheHealthyAndRanksTheLosingSideMinusOne) {
    std::vector<Participant> participants(4);
    for (int i = 0; i < 4; ++i)
        participants[i].rival.id = i + 1;
    Outbox out;
    std::mt19937_64 random(3);
    RulesContext battle{participants, out, random, now_};
    ContagionRules rules(60, 4);
    auto firstSick = rules.Start(battle);
    ASSERT_EQ(firstSick.size(), 1u);
    int sick = firstSick[0].id;
    std::vector<int> healthy;
    for (const auto& p : participants)
        if (p.Id() != sick)
            healthy.push_back(p.Id());

    // A healthy victim becomes sick and stays in play, so the battle goes on.
    EXPECT_FALSE(rules.OnDeath(battle, *battle.Find(healthy[0]), battle.Find(sick)));
    // A sick victim is out for good. healthy[0] is still sick, so this does not end the battle
    // yet.
    EXPECT_FALSE(rules.OnDeath(battle, *battle.Find(sick), battle.Find(healthy[1])));
    // Set by hand to rank healthy[1] above healthy[2], as both are still healthy at the end.
    battle.Find(healthy[1])->kills = 1;
    EXPECT_TRUE(rules.OnDeath(battle, *battle.Find(healthy[0]), nullptr))
        << "the last sick character is out";
    // Healthy: healthy[1] and healthy[2]; the sick are all out: the healthy win.
    auto ranks = rules.Ranks(participants);
    for (std::size_t i = 0; i < participants.size(); ++i) {
        int id = participants[i].Id();
        int expected = id == healthy[1] ? 1 : id == healthy[2] ? 2 : -1;
        EXPECT_EQ(ranks[i], expected) << "participant " << id;
    }
}

}  // namespace
}  // namespace devserver
