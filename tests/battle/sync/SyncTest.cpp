/*
 * Checks how a client keeps a battle in step with the server and its peers: its timers, the
 * datagrams it sends, its claims on the host role and on silent rivals, ping reports, and recovery
 * after a lost connection. Nearly every test builds a RunningBattle, which connects, selects Duel
 * and starts as user 1, and then delivers server messages or peer datagrams, runs a frame and
 * looks at the characters, logs and sent traffic. Who hosts decides who drives the bots, so the
 * host id given to the battle shapes each expectation.
 */
#include <gtest/gtest.h>

#include <map>

#include "battle/sync/PingMonitor.h"
#include "online/protocol/Json.h"
#include "tests/battle/support/SceneWorld.h"

namespace Glimmets::PvP::testing {
namespace {

using Types = PvPCharacterStateMachine::PlayerTypes;

// A user-info datagram as a peer in room 9 would send it. Its y carries the ground coordinate z,
// and rw = 1 gives a usable rotation; with rw = 0 the datagram is dropped, which a test below
// uses.
UserInfoCommand Info(int user, float x = 0, float z = 0) {
    UserInfoCommand info;
    info.u = user;
    info.r = 9;
    info.x = x;
    info.y = z;
    info.rw = 1;
    return info;
}

std::size_t Sent(const SceneWorld& w, const std::string& tag) {
    return w.DatagramsSent(tag).size();
}

// Compares the complete JSON text, so the order of the fields counts too.
int Messages(const SceneWorld& w, const std::string& text) {
    int count = 0;
    for (const auto& m : w.MessagesSent())
        count += m == text;
    return count;
}

TEST(SyncTest, TheTimersFollowTheSituationOfTheBattle) {
    // Comparing the four values as one also catches a timer that wrongly keeps running, not just
    // one that fails to start.
    struct Timers {
        float info;
        bool ping, claimHost, claimControl;
        bool operator==(const Timers&) const = default;
    };
    auto read = [](const PvpSocketController& s) {
        return Timers{s.InfoSenderInterval(), s.IsPingCheckRunning(), s.IsCheckClaimHostRunning(),
                      s.IsCheckClaimControlRunning()};
    };
    struct Case {
        const char* situation;
        int host;
        std::vector<Participant> others;
        std::function<void(SceneWorld&)> then;
        Timers timers;
    };
    const std::vector<Participant> bots = {{2, 0, true}, {3, 0, true}};
    const std::vector<Participant> human = {{2}, {3, 0, true}};
    // User info goes out every 0.05 s when a human takes part and every 2 s against bots alone.
    // Only a guest watches the host, and only a host with a human rival watches for silent rivals.
    // A freeze or a lost connection stops everything, a pause leaves the control check running,
    // and the gain message ends only the host check.
    const Case cases[] = {
        {"host, bots only", 1, bots, nullptr, {2.0f, true, false, false}},
        {"host with a rival", 1, human, nullptr, {0.05f, true, false, true}},
        {"guest with a rival host", 2, human, nullptr, {0.05f, true, true, false}},
        {"frozen", 2, human, [](SceneWorld& w) { w.freeze->Fire(true); }, {0, false, false, false}},
        {"connection lost",
         1,
         human,
         [](SceneWorld& w) { w.locator->Get<SocketDisconnectedEvent>()->Fire(true); },
         {0, false, false, false}},
        {"paused",
         1,
         human,
         [](SceneWorld& w) { w.sync->OnApplicationPause(true); },
         {0, false, false, true}},
        {"after the gain message",
         2,
         human,
         [](SceneWorld& w) { w.sync->OnGain({}); },
         {0.05f, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        // Each case needs a fresh battle, because the actions change the timers for good.
        RunningBattle battle(c.host, c.others);
        if (c.then)
            c.then(battle.w);
        EXPECT_EQ(read(*battle.w.sync), c.timers);
    }
}

TEST(SyncTest, UserInfoGoesOutForTheCharactersThisClientOwnsUnlessTheyUseASkill) {
    {
        // The inner scope destroys this world before the guest's is built; both set the
        // process-wide socket factory, and a late destructor would clear the second one's.
        RunningBattle host(1);
        host.w.Step(4.1);
        // Rounds at 2 s and 4 s for three characters make 6. The extra 0.1 s keeps the check clear
        // of the moment of sending.
        EXPECT_EQ(Sent(host.w, "ui"), 6u) << "player and two bots, every 2 s";
        host.w.Character(3)->IsUsingSkill = true;
        host.w.Step(2);
        // The round at 6 s leaves out bot 3 while it uses a skill, so two are added: 6 + 2 = 8.
        EXPECT_EQ(Sent(host.w, "ui"), 8u);
    }
    RunningBattle guest(2, {{2}, {3, 0, true}});
    // The set-up may already have sent some, so only the difference is compared: 1 s / 0.05 s =
    // 20, give or take one at the edges.
    const std::size_t before = Sent(guest.w, "ui");
    guest.w.Step(1);
    EXPECT_NEAR(static_cast<double>(Sent(guest.w, "ui") - before), 20, 1)
        << "only the player, every 0.05 s";
    // Host 2 owns bot 3 and rival 2 reports itself, so every datagram from here must name user 1.
    for (const auto& datagram : guest.w.DatagramsSent("ui"))
        EXPECT_EQ(std::get<UserInfoCommand>(*Datagrams::Decode(datagram).datagram).u, 1);
}

TEST(SyncTest, TheHostIsClaimedAfterTwoAndAHalfSilentSecondsButNeverBeforeItWasHeard) {
    RunningBattle battle(2, {{2}, {3, 0, true}});
    SceneWorld& w = battle.w;
    // Freezing stops the periodic checks, so the only claims are those from the direct calls below
    // and their timing is exact.
    w.freeze->Fire(true);
    w.Step(5);
    // Five silent seconds are twice the limit, yet nothing is sent, because no datagram from the
    // host has arrived so far.
    w.sync->CheckHostClaim();
    EXPECT_EQ(Sent(w, "ch"), 0u);
    w.DeliverDatagram(Datagrams::Encode(Info(2)));
    w.Step(2.4);
    // Moves only the wall clock, by an hour. Silence measured with it would produce a claim here,
    // after just 2.4 s.
    w.world.clock().SetUtc(w.world.clock().UtcNow() + std::chrono::hours(1));
    w.sync->CheckHostClaim();
    EXPECT_EQ(Sent(w, "ch"), 0u) << "a wall clock that jumps counts nothing";
    // 2.4 s and 0.1 s are 144 and 6 frames, 2500 ms in all, so the limit itself already counts as
    // silent.
    w.Step(0.1);
    w.sync->CheckHostClaim();
    ASSERT_EQ(Sent(w, "ch"), 1u);
    // The claim names the claiming user, 1, and the room, 9.
    EXPECT_EQ(w.DatagramsSent("ch")[0], Datagrams::Encode(HostClaimDatagram{1, 9}));
}

TEST(SyncTest, ASilentRivalIsClaimedFromSevenAndAHalfSecondsAndOneNeverHeardAtOnce) {
    RunningBattle battle(1, {{2}, {3, 0, true}});
    SceneWorld& w = battle.w;
    // The rival has sent nothing since the start, so the first periodic check claims it without
    // the 7.5 s wait. The two steps place that check between 1.9 s and 2.1 s.
    w.Step(1.9);
    EXPECT_EQ(Sent(w, "cc"), 0u);
    w.Step(0.2);
    ASSERT_EQ(Sent(w, "cc"), 1u) << "the first check, 2 s after the unfreeze";
    // Claimant 1, room 9, claimed user 2. Bot 3 is already driven here and is not claimed.
    EXPECT_EQ(w.DatagramsSent("cc")[0], Datagrams::Encode(ControlClaimDatagram{1, 9, 2}));

    // With the periodic check stopped, the count of 1 can change only through the direct calls
    // below.
    w.freeze->Fire(true);
    w.DeliverDatagram(Datagrams::Encode(Info(2)));
    // This frame takes in the datagram before the clock is stepped, so the silence starts from
    // zero: 7.4 s is too short, 7.5 s is enough.
    w.world.Frame();
    w.Step(7.4);
    w.sync->CheckAnyRivalDisconnect();
    EXPECT_EQ(Sent(w, "cc"), 1u);
    w.Step(0.1);
    w.sync->CheckAnyRivalDisconnect();
    EXPECT_EQ(Sent(w, "cc"), 2u);
}

TEST(SyncTest, PingColoursAndTheHighAndLowPingReports) {
    const engine::Color green(0, 1, 0, 1), yellow(1, 0.92156863f, 0.015686275f, 1), red(1, 0, 0, 1);
    using Report = PingMonitor::Report;
    struct Step {
        std::int64_t ping;
        engine::Color color;
        bool icon;
        Report report;
    };
    // Yellow starts at 95 and red at 350. The icon comes with the third red reading in a row: 350
    // and 400 are only two before 120 breaks the run, while 350, 351 and 500 complete it. The high
    // report is given once, so 600 adds none. The yellow 200 hides the icon without a report; the
    // first green reading reports low, and only because a high one went before, as the opening 94
    // shows.
    const std::vector<Step> steps = {
        {94, green, false, Report::none},   {95, yellow, false, Report::none},
        {349, yellow, false, Report::none}, {350, red, false, Report::none},
        {400, red, false, Report::none},    {120, yellow, false, Report::none},
        {350, red, false, Report::none},    {351, red, false, Report::none},
        {500, red, true, Report::highPing}, {600, red, true, Report::none},
        {200, yellow, false, Report::none}, {30, green, false, Report::lowPing},
        {30, green, false, Report::none},
    };
    // One monitor takes all the readings, so their order matters; moving or removing a row changes
    // the later expectations.
    PingMonitor monitor;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("reading " + std::to_string(i) + ": " + std::to_string(steps[i].ping));
        auto reading = monitor.Read(steps[i].ping);
        EXPECT_EQ(reading.color, steps[i].color);
        EXPECT_EQ(reading.showIcon, steps[i].icon);
        EXPECT_EQ(reading.report, steps[i].report);
    }
}

TEST(SyncTest, AnEchoedPingShowsItsRoundTripOnTheLabel) {
    RunningBattle battle(1);
    SceneWorld& w = battle.w;
    const std::int64_t now = engine::CurrentClock().UnixMilliseconds();
    // Three echoes, because one slow reading colours the label but does not yet count as high
    // ping. All three are handled in the one frame below.
    for (int i = 0; i < 3; ++i)
        w.DeliverDatagram(Datagrams::Encode(PingDatagram{now - 400}));
    w.world.Frame();
    EXPECT_EQ(w.pingText->text(), "400");
    EXPECT_EQ(w.pingText->color(), engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(w.pingImage->activeSelf());
    EXPECT_TRUE(w.sync->Ping().IsPingHigh()) << "reported without an analytics service";
}

TEST(SyncTest, TheReconnectReplyRestoresDeathsHealthAndFarPositionsThenUnfreezes) {
    RunningBattle battle(1);
    SceneWorld& w = battle.w;
    // Put in place after the start, so these rules see only the restore.
    auto rules = &w.world.Create("duel").AddComponent<FakeModeRules>();
    w.flow->DuelCombatInterface = rules;
    SceneWorld::SelectMode(GameModeType::Duel);
    w.locator->Get<SocketDisconnectedEvent>()->Fire(true);
    EXPECT_TRUE(w.disconnectedPanel->activeSelf());
    const engine::Vector3 player = w.Player()->transform().position();
    const engine::Vector3 bot = w.Character(3)->transform().position();

    RoomInfoCommand info;
    info.host = 1;
    info.info.emplace();
    // An entry carries its user inside two nested optionals, and separately the last known x, z
    // and health.
    auto entry = [](int id, float x, float z, float hp) {
        ScoreInfo score;
        score.score.emplace().user.emplace().id = id;
        score.ls = LastData{x, z, hp};
        return score;
    };
    // Three outcomes in one reply: the player is 3 units off and gets moved, bot 2 has no health
    // left and must die, and bot 3 is 2.9 units off, which is too little for a move.
    info.info->push_back(entry(1, player.x + 3, player.z, 55));
    info.info->push_back(entry(2, 0, 0, 0));
    info.info->push_back(entry(3, bot.x, bot.z + 2.9f, 40));
    // Forgets the freeze changes so far, so the check below sees exactly one entry, the unfreeze
    // caused by the reply.
    w.freezes.clear();
    w.DeliverMessage(Json::Serialize(info));
    w.world.Frame();

    EXPECT_EQ(w.Player()->transform().position(), player + engine::Vector3(3, 0, 0));
    // The player's controller must be on after the teleport, or the player could no longer move.
    EXPECT_TRUE(w.Player()->CharacterController->enabled());
    EXPECT_EQ(w.Character(3)->transform().position(), bot) << "2.9 units away stays";
    EXPECT_FLOAT_EQ(w.Player()->HealthController()->GetHealth(), 55);
    EXPECT_FLOAT_EQ(w.Character(3)->HealthController()->GetHealth(), 40);
    EXPECT_TRUE(w.Character(2)->IsDead);
    EXPECT_EQ(rules->restoredHosts, std::vector<int>{1});
    EXPECT_FALSE(w.disconnectedPanel->activeSelf());
    EXPECT_EQ(w.freezes, std::vector<bool>{false});
    // Three entries, one line: only the player was teleported.
    EXPECT_EQ(w.Count("Teleport to new location"), 1);
}

// Duel, Wanted, Treasure hunt and Team restore their own state from the reply; Contagion and
// Shootout have nothing to restore.
TEST(SyncTest, TheReconnectReplyRestoresTheRulesOfTheModesThatHaveAState) {
    // Pairs each mode with the field that holds its rules, so one loop can fill all six fields and
    // test each mode in turn.
    const std::pair<GameModeType, engine::Ref<IModeRules> PvPModeController::*> modes[] = {
        {GameModeType::Duel, &PvPModeController::DuelCombatInterface},
        {GameModeType::Wanted, &PvPModeController::WantedCombatInterface},
        {GameModeType::TreasureHunt, &PvPModeController::TreasureHuntCombatInterface},
        {GameModeType::Team, &PvPModeController::TeamCombatInterface},
        {GameModeType::Contagion, &PvPModeController::ContagionCombatInterface},
        {GameModeType::Shootout, &PvPModeController::ShootoutCombatInterface},
    };
    for (const auto& [mode, selected] : modes) {
        SCOPED_TRACE(static_cast<int>(mode));
        RunningBattle battle(1);
        SceneWorld& w = battle.w;
        std::map<GameModeType, FakeModeRules*> rules;
        // Every field gets its own fake, so a restore sent to another mode's rules is noticed as
        // well as a missing one.
        for (const auto& [each, field] : modes)
            w.flow->*field = rules[each] = &w.world.Create("rules").AddComponent<FakeModeRules>();
        // The battle started as a Duel; the restore must follow the mode selected when the reply
        // arrives.
        SceneWorld::SelectMode(mode);
        RoomInfoCommand info;
        info.host = 1;
        // Present but empty. Leaving the list out would mean something else: the client then asks
        // for the gains, as a later test shows.
        info.info.emplace();
        w.DeliverMessage(Json::Serialize(info));
        w.world.Frame();
        const bool restores = mode != GameModeType::Contagion && mode != GameModeType::Shootout;
        for (const auto& [each, fake] : rules)
            EXPECT_EQ(fake->restoredHosts.size(), each == mode && restores ? 1u : 0u)
                << static_cast<int>(each);
    }
}

// A reconnect reply that comes after the gain message leaves the ended battle frozen.
TEST(SyncTest, TheEndOfTheGameResetsEveryCharactersRage) {
    RunningBattle battle(1);
    SceneWorld& w = battle.w;
    for (int id : {1, 2, 3}) {
        auto* rage = w.Character(id)->RageController.get();
        ASSERT_NE(rage, nullptr);
        // Any value above zero would do; without it the zero expected below would prove nothing.
        rage->Rage = 3000;
    }
    w.DeliverMessage(R"({"c":"eg"})");
    w.world.Frame();
    for (int id : {1, 2, 3})
        EXPECT_EQ(w.Character(id)->RageController->Rage, 0) << id;
}

TEST(SyncTest, AReconnectReplyAfterTheBattleEndedDoesNotUnfreezeIt) {
    RunningBattle battle(1);
    SceneWorld& w = battle.w;
    w.flow->DuelCombatInterface = &w.world.Create("duel").AddComponent<FakeModeRules>();
    SceneWorld::SelectMode(GameModeType::Duel);
    // The gain message marks the battle as over. The freezes are cleared after it, so only what
    // the reply causes is examined.
    w.sync->OnGain(UserGainCommand{});
    w.world.Frame();
    RoomInfoCommand info;
    info.host = 1;
    info.info.emplace();
    w.freezes.clear();
    w.DeliverMessage(Json::Serialize(info));
    w.world.Frame();
    EXPECT_TRUE(std::find(w.freezes.begin(), w.freezes.end(), false) == w.freezes.end());
    // The count covers the whole log, so this also relies on the line not being written during
    // set-up.
    EXPECT_EQ(w.Count("Starting infoSender"), 0);
}

// Two replies that cannot resume the battle: one without a room list, and one with a list while
// the local player is dead in Deathmatch. Both must ask for the gains instead of unfreezing.
TEST(SyncTest, AReconnectReplyWithoutInfoOrADeadPlayerInDeathmatchAsksForTheGains) {
    for (bool deathmatch : {false, true}) {
        SCOPED_TRACE(deathmatch ? "dead in Deathmatch" : "no info");
        RunningBattle battle(1);
        SceneWorld& w = battle.w;
        SceneWorld::SelectMode(deathmatch ? GameModeType::Deathmatch : GameModeType::Duel);
        w.freeze->Fire(true);
        if (deathmatch)
            w.Player()->InstantKill();
        RoomInfoCommand info;
        info.host = 1;
        if (deathmatch)
            info.info.emplace();
        w.freezes.clear();
        w.DeliverMessage(Json::Serialize(info));
        w.world.Frame();
        EXPECT_EQ(Messages(w, R"({"c":"g","u":0})"), 1);
        // Passes when nothing was fired; only an unfreeze is a failure.
        for (bool frozen : w.freezes)
            EXPECT_TRUE(frozen) << "the battle stays frozen until the gain message";
    }
}

TEST(SyncTest, AReconnectReplyNamingThisClientHostClaimsItBeforeItIsApplied) {
    RunningBattle battle(2, {{2}, {3, 0, true}});
    SceneWorld& w = battle.w;
    // Host 2 runs the battle, but the reply names user 1. The client must send one host claim, log
    // it and take over bot 3, which goes from remote to local and is asked for a decision at once.
    RoomInfoCommand info;
    info.host = 1;
    info.info.emplace();
    w.DeliverMessage(Json::Serialize(info));
    w.world.Frame();
    EXPECT_EQ(Sent(w, "ch"), 1u);
    EXPECT_EQ(w.Count("Taking HOST"), 1);
    EXPECT_EQ(w.roster->HostUserId, 1);
    EXPECT_EQ(w.Character(3)->PlayerType, Types::localAI);
    EXPECT_EQ(w.Bot(3)->driver, std::vector<std::string>{"decide"});
}

TEST(SyncTest, APauseHandsTheBotsBackAndTheResumeAsksForTheRoom) {
    RunningBattle battle(1);
    SceneWorld& w = battle.w;
    w.sync->OnApplicationPause(true);
    // Zero means no known host, so this client stops counting itself as one while it is paused.
    EXPECT_EQ(w.roster->HostUserId, 0);
    EXPECT_FALSE(w.sync->AmIHost());
    for (int id : {2, 3}) {
        EXPECT_EQ(w.Character(id)->PlayerType, Types::remoteAI);
        // "release" is what TestBot records when ClaimCharacterControl is called.
        EXPECT_EQ(w.Bot(id)->driver, std::vector<std::string>{"release"});
    }
    w.sync->OnApplicationPause(false);
    // The resume asks for the state of room 9, the id that Connect set on the transport; the
    // room-info replies in the tests above are of the kind this request brings.
    EXPECT_EQ(Messages(w, R"({"id":9,"c":"ri","u":0})"), 1);
}

TEST(SyncTest, ServerMessagesChangeWhoDrivesACharacter) {
    struct Case {
        const char* message;
        int host;
        std::vector<Participant> others;
        int character;
        Types type;
        std::vector<std::string> driver;
    };
    // "decide", "release" and "dead" stand for MakeDecision, ClaimCharacterControl and
    // EnterDeadState on the TestBot. When a human's control is claimed, the host first releases
    // and then drives the character, while a client that is not the host only marks it as remote
    // AI. A "pre" with dir 1 turns bot 3 into a rival's character; with dir 0 the bot already
    // driven here stays as it is.
    const Case cases[] = {
        {R"({"c":"host","u":1})", 2, {{2}, {3, 0, true}}, 3, Types::localAI, {"decide"}},
        {R"({"c":"host","u":2})", 1, {{2}, {3, 0, true}}, 3, Types::remoteAI, {"release"}},
        {R"({"c":"cc","u":2})", 1, {{2}, {3, 0, true}}, 2, Types::localAI, {"release", "decide"}},
        {R"({"c":"cc","u":2})", 3, {{2}, {3}}, 2, Types::remoteAI, {}},
        {R"({"c":"pre","u":3,"dir":1})", 1, {{2}, {3, 0, true}}, 3, Types::rival, {"release"}},
        {R"({"c":"pre","u":3,"dir":0})", 1, {{2}, {3, 0, true}}, 3, Types::localAI, {}},
        {R"({"c":"k","victim":3,"killer":2})", 1, {{2}, {3, 0, true}}, 3, Types::localAI, {"dead"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        RunningBattle battle(c.host, c.others);
        battle.w.DeliverMessage(c.message);
        battle.w.world.Frame();
        EXPECT_EQ(battle.w.Character(c.character)->PlayerType, c.type);
        // The record covers the whole battle, so the rows with an empty list also show that the
        // set-up itself asks nothing of the driver.
        EXPECT_EQ(battle.w.Bot(c.character)->driver, c.driver);
    }
}

TEST(SyncTest, AKillOfACharacterAlreadyDeadHereChangesNothing) {
    RunningBattle battle(1);
    SceneWorld& w = battle.w;
    // Kills directly, without EnterDeadState, so any entry in the driver record would have to come
    // from the server's kill message.
    w.Character(3)->InstantKill();
    w.DeliverMessage(R"({"c":"k","victim":3,"killer":2})");
    w.DeliverMessage(R"({"c":"k","victim":1,"killer":2})");
    w.world.Frame();
    EXPECT_TRUE(w.Bot(3)->driver.empty());
    EXPECT_FALSE(w.Player()->IsDead) << "the local player dies through its own health";
}

TEST(SyncTest, TheOwnersLateKillAndHealthDoNotKillABotRevivedHereFirst) {
    // Bot 3 is host 2's; it died here and was revived here before its owner revived it.
    RunningBattle battle(2, {{2}, {3, 0, true}});
    SceneWorld& w = battle.w;
    auto* bot = w.Character(3);
    // Dying and reviving here put the bot ahead of its owner's messages, which still speak of the
    // earlier death.
    bot->InstantKill();
    bot->Revive(engine::Vector3(0.0f));
    UserHealthCommand late;
    late.u = 3;
    late.hp = 0;
    // The stale death arrives twice, as a kill over TCP and as zero health over UDP, and both are
    // handled in the same frame. Either one alone would be enough to kill the bot again.
    w.DeliverMessage(R"({"c":"k","victim":3,"killer":2})");
    w.DeliverDatagram(Datagrams::Encode(late));
    w.world.Frame();
    EXPECT_FALSE(bot->IsDead);
    EXPECT_TRUE(w.Bot(3)->driver.empty());
    EXPECT_GT(bot->HealthController()->GetHealth(), 0);
}

TEST(SyncTest, PeerDatagramsAreCheckedBeforeTheyMoveACharacter) {
    RunningBattle battle(2, {{2}, {3, 0, true}});
    SceneWorld& w = battle.w;
    UserInfoCommand unusable = Info(3);
    unusable.rw = 0;
    // Three datagrams before a single frame: an unknown user, a zero rotation and a position off
    // the map. Only the last one may reach a combat controller, and only after it has been moved
    // onto the map: (100, -100) becomes (20, -15), half of 40 and half of 30.
    w.DeliverDatagram(Datagrams::Encode(Info(77)));
    w.DeliverDatagram(Datagrams::Encode(unusable));
    w.DeliverDatagram(Datagrams::Encode(Info(3, 100, -100)));
    w.world.Frame();
    EXPECT_EQ(w.Count("User-info datagram dropped: no character of user 77"), 1);
    ASSERT_EQ(w.Combat(3)->userInfos.size(), 1u) << "the unusable rotation is dropped";
    EXPECT_FLOAT_EQ(w.Combat(3)->userInfos[0].x, 20) << "kept on the 40 x 30 map";
    EXPECT_FLOAT_EQ(w.Combat(3)->userInfos[0].y, -15);
    // An accepted datagram also marks the rival as heard, which is the time the silence checks
    // start from.
    EXPECT_TRUE(w.Combat(3)->RivalLastMessageReceivedTime.has_value());

    auto* skill = dynamic_cast<FakeSkill*>(w.Character(2)->GlimmetController->Skills[0].Get());
    const engine::Vector3 from = w.Character(2)->transform().position();
    SkillInfoCommand use;
    use.u = 2;
    use.r = 9;
    // Aims 50 units away, well beyond the skill's reach, so the target is pulled in along x to
    // Range + 1 from the caster.
    use.targetPosX = from.x + 50;
    use.targetPosZ = from.z;
    w.DeliverDatagram(Datagrams::Encode(use));
    w.world.Frames(3);
    ASSERT_EQ(skill->projectiles.size(), 1u);
    EXPECT_NEAR(skill->projectiles[0].x - from.x, skill->Range + 1, 1e-4);
}

TEST(SyncTest, ALocalBotReportedByAnotherClientIsHandedOver) {
    RunningBattle battle(1, {{2}, {1000000003, 0, true}});
    SceneWorld& w = battle.w;
    // This client hosts and drives the bot. A peer's report about it means another client drives
    // it too, so this one gives way and lets go of the driver.
    w.DeliverDatagram(Datagrams::Encode(Info(1000000003)));
    w.world.Frame();
    EXPECT_EQ(w.Character(1000000003)->PlayerType, Types::remoteAI);
    EXPECT_EQ(w.Bot(1000000003)->driver, std::vector<std::string>{"release"});
}

}  // namespace
}  // namespace Glimmets::PvP::testing

namespace Glimmets::PvP::testing {
namespace {

TEST(SyncTest, TheUnfreezeSaysHelloBeforeTheHostReportsTheHealth) {
    RunningBattle battle(1);
    const auto tags = battle.w.DatagramTags();
    // Looks for the first of each kind. A missing hello gives the end position, which is not
    // before the health, so it fails as well; a missing health would let the comparison pass and
    // is therefore ruled out first.
    const auto hello = std::find(tags.begin(), tags.end(), "ua");
    const auto health = std::find(tags.begin(), tags.end(), "uh");
    ASSERT_NE(health, tags.end());
    EXPECT_LT(hello, health) << "the server drops datagrams from an address not yet placed";
}

TEST(SyncTest, LeavingTheBattleSceneClosesTheConnectionWithAFarewell) {
    RunningBattle battle(1);
    SceneWorld& w = battle.w;
    // Destroys the object that carries the battle controllers, so the world's pointers to them
    // must not be used afterwards. The transport has its own object and can still be asked. No
    // frame runs in between, so the farewell and the closing must happen during the destruction
    // itself.
    engine::DestroyImmediate(&w.sync->gameObject());
    EXPECT_EQ(w.transport->State(), SocketState::Closed);
    EXPECT_EQ(Messages(w, R"({"c":"bck"})"), 1);
}

}  // namespace
}  // namespace Glimmets::PvP::testing
