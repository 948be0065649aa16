/*
 * Runs one battle room from the first reservation to the check of the clients' results. Join and
 * Ready gather humans while the room waits, until TryStart finds them complete and Start builds
 * the participants, the mode's rules and the start message. While it runs, client reports update
 * the participants, and the rules decide on a death or a tick whether End closes the battle and
 * hands out the gains. Messages are queued in the context's outbox, and the time comes from
 * context.now.
 */
#include "devserver/battle/Room.h"

#include <algorithm>

#include "devserver/backend/Refused.h"

namespace devserver {
namespace {

using Glimmets::MessageIdentifiers;

std::string JoinReply(int roomId) {
    return nlohmann::ordered_json{{"c", MessageIdentifiers::PvPJoinRoom}, {"roomId", roomId}}
        .dump();
}

Glimmets::SocketCommand Command(std::string_view code, int userId) {
    return {std::string(code), userId};
}

}  // namespace

const Member* Room::FindMember(int userId) const {
    // The cast only shares the search; MemberOf changes nothing and the result is const again.
    return const_cast<Room*>(this)->MemberOf(userId);
}

Member* Room::MemberOf(int userId) {
    for (auto& member : members_)
        if (member.userId == userId)
            return &member;
    return nullptr;
}

Participant* Room::FindParticipant(int id) {
    for (auto& participant : participants_)
        if (participant.Id() == id)
            return &participant;
    return nullptr;
}

void Room::Reserve(int userId) {
    // A second reservation leaves the member as it is, with its joined and ready flags.
    if (!FindMember(userId))
        members_.push_back({userId});
}

void Room::Remove(int userId) {
    std::erase_if(members_, [&](const Member& m) { return m.userId == userId; });
}

void Room::SetConnected(int userId, bool connected) {
    if (auto* member = MemberOf(userId))
        member->connected = connected;
}

void Room::Join(int userId, BattleContext& context) {
    auto* member = MemberOf(userId);
    if (!member || state_ == RoomState::Ended) {
        context.log.warn("Dropped \"j\" from user {}: room {} has no place for it", userId, id_);
        return;
    }
    context.out.Send(userId, JoinReply(id_));
    // A client that comes back to a running battle gets the stored start message again; its member
    // flags and the fill time stay untouched.
    if (state_ == RoomState::Running) {
        context.out.Send(userId, start_);
        return;
    }
    member->joined = true;
    // Later joins do not move this time, so they cannot put off the filling with bots.
    if (!firstJoinAt_)
        firstJoinAt_ = context.now;
}

void Room::Ready(int userId, BattleContext& context) {
    auto* member = MemberOf(userId);
    // Ready counts only after a join, as TryStart looks at joined members alone.
    if (state_ != RoomState::Waiting || !member || !member->joined) {
        context.log.warn("Dropped \"r\" from user {}: not waiting in room {}", userId, id_);
        return;
    }
    member->ready = true;
    context.out.Send(userId, Command(MessageIdentifiers::PvPReady, userId));
}

// Returns the members the battle started without. The result is empty both when nothing started
// and when everybody came along, so it does not tell whether the battle runs.
std::vector<int> Room::TryStart(BattleContext& context) {
    if (state_ != RoomState::Waiting || !firstJoinAt_)
        return {};
    std::vector<const Member*> humans;
    for (const auto& member : members_)
        if (member.joined && member.connected)
            humans.push_back(&member);
    // True for an empty list as well, which is why humans.empty() is tested separately below.
    bool allReady =
        std::all_of(humans.begin(), humans.end(), [](const Member* m) { return m->ready; });
    bool full = static_cast<int>(humans.size()) >= mode_.TotalPlayerCount;
    // In a mode for 6 with a fill time of 5 s, six ready humans start at once, while two ready
    // ones wait until 5 s after the first join.
    bool filled = full || SecondsBetween(*firstJoinAt_, context.now) >= context.timings.fillSeconds;
    if (humans.empty() || !allReady || !filled)
        return {};
    // The ids are collected before Start and erased after it, because humans points into members_
    // and an earlier erase would leave those pointers dangling.
    std::vector<int> left;
    for (const auto& member : members_)
        if (std::find(humans.begin(), humans.end(), &member) == humans.end())
            left.push_back(member.userId);
    Start(humans, context);
    std::erase_if(members_, [&](const Member& m) {
        return std::find(left.begin(), left.end(), m.userId) != left.end();
    });
    return left;
}

// More than a query: the first call that finds nobody connected starts the span, and one that
// finds a connection resets it. The wait is therefore measured between calls, not from the
// disconnect itself. A room without members counts as abandoned at once.
bool Room::IsAbandoned(SteadyClock::time_point now, double seconds) {
    if (state_ != RoomState::Waiting)
        return false;
    if (members_.empty())
        return true;
    if (std::any_of(members_.begin(), members_.end(),
                    [](const Member& m) { return m.connected; })) {
        unattendedSince_.reset();
        return false;
    }
    if (!unattendedSince_)
        unattendedSince_ = now;
    return SecondsBetween(*unattendedSince_, now) >= seconds;
}

Participant Room::MakeBot(int team, int level, BattleContext& context) {
    const Catalogue& catalogue = context.store.Creatures();
    const auto& creatures = catalogue.Creatures();
    // Both ends of the distribution are inclusive, hence the - 1.
    std::uniform_int_distribution<std::size_t> pick(0, creatures.size() - 1);
    const CreatureEntry& creature = creatures[pick(context.random)];
    Participant bot;
    bot.rival.id = context.nextBotId++;
    bot.rival.ai = true;
    bot.rival.team = team;
    // Id 1000000000 becomes "Bot 1" and 1000000004 becomes "Bot 5".
    bot.rival.name = "Bot " + std::to_string(bot.rival.id - 1000000000 + 1);
    Glimmets::InTeamGlimmetData glimmet;
    glimmet.UserId = bot.rival.id;
    glimmet.Glimmy = catalogue.Record(creature, level);
    glimmet.IsSelected = 1;
    glimmet.CurrentEvolutionLevel = 1;
    glimmet.EvolutionLevels = glimmet.Glimmy->evolutionLevels;
    glimmet.CurrentEnergy = creature.stats.energyCapacity;
    glimmet.IsMaxGlimmyLevel = level >= catalogue.MaxLevel();
    // Read before the move below, which may leave glimmet empty.
    bot.last.hp = static_cast<float>(glimmet.Glimmy->levelData->hp);
    bot.rival.glimmy = std::move(glimmet);
    return bot;
}

void Room::Start(std::vector<const Member*> humans, BattleContext& context) {
    const bool teams = mode_.battle.teams;
    std::vector<BattleParticipant> players;  // read before anything changes, as reading may fail
    for (const Member* member : humans)
        players.push_back(context.store.Participant(member->userId));
    int levels = 0;
    for (std::size_t i = 0; i < humans.size(); ++i) {
        const BattleParticipant& player = players[i];
        Participant human;
        // Humans alternate between the teams in member order: 1, 2, 1, 2. Without teams everyone
        // is in team 0.
        int team = teams ? static_cast<int>(i % 2) + 1 : 0;
        human.rival = {humans[i]->userId, player.glimmet, player.name, false, team};
        human.last.hp = static_cast<float>(player.glimmet.Glimmy->levelData->hp);
        levels += player.glimmet.Glimmy->levelData->level;
        participants_.push_back(std::move(human));
    }
    // Bots get the humans' average level, rounded down: levels 5 and 8 give 13 / 2 = 6. TryStart
    // guarantees at least one human, so the division is by 1 or more.
    int botLevel = std::max(1, levels / static_cast<int>(humans.size()));
    while (static_cast<int>(participants_.size()) < mode_.TotalPlayerCount) {
        auto inTeam = [&](int team) {
            return std::count_if(participants_.begin(), participants_.end(),
                                 [&](const Participant& p) { return p.Team() == team; });
        };
        // Each bot joins the smaller team, team 1 on a tie. Three humans in teams 1, 2, 1 in a
        // mode for 6 are followed by bots in 2, 1, 2, which makes three on each side.
        int team = teams ? (inTeam(1) <= inTeam(2) ? 1 : 2) : 0;
        participants_.push_back(MakeBot(team, botLevel, context));
    }

    int roundSeconds = context.timings.roundSeconds.value_or(mode_.battle.roundSeconds);
    rules_ = MakeRules(mode_, roundSeconds);
    host_ = humans.front()->userId;
    state_ = RoomState::Running;
    startedAt_ = context.now;
    RulesContext rules = RulesFor(context);
    start_.host = host_;
    start_.roundTime = roundSeconds;
    // Runs once all participants exist and before their rivals are copied into the message, so a
    // change the rules make to a rival still reaches the clients.
    start_.targets = rules_->Start(rules);
    for (const auto& participant : participants_)
        start_.users.push_back(participant.rival);
    rules.Broadcast(start_);
    context.log.info("Room {} ({}) started with {} humans and {} bots", id_, mode_.GameModeName,
                     humans.size(), participants_.size() - humans.size());
}

RulesContext Room::RulesFor(BattleContext& context) {
    // Holds references to the live participants and a copy of the current time, so it is made anew
    // for each call instead of being kept.
    return {participants_, context.out, context.random, context.now};
}

void Room::Heard(int userId, BattleContext& context) {
    // A user is entered once, so repeated datagrams from one human cannot stand in for another who
    // is still loading.
    if (state_ != RoomState::Running || begun_ || std::ranges::count(heard_, userId))
        return;
    heard_.push_back(userId);
    const auto humans =
        std::ranges::count_if(participants_, [](const Participant& p) { return !p.IsBot(); });
    if (static_cast<long>(heard_.size()) >= humans)
        Begin("every human's battle began", context);
}

void Room::Begin(const char* why, BattleContext& context) {
    // Heard and Tick both test this flag, so the round clock is not started a second time, which
    // would lengthen the round.
    begun_ = true;
    heard_.clear();
    rules_->Begin(context.now);
    context.log.info("Room {}: the round clock starts, {:.1f} s after \"start\": {}", id_,
                     SecondsBetween(startedAt_, context.now), why);
}

void Room::Tick(BattleContext& context) {
    if (state_ != RoomState::Running)
        return;
    // With a bound of 15 s and a round of 120 s, a battle with a silent human reaches its time
    // limit about 135 s after the start.
    if (!begun_ && SecondsBetween(startedAt_, context.now) >= context.timings.beginBoundSeconds)
        Begin("a human sent no datagram in time", context);
    RulesContext rules = RulesFor(context);
    if (rules_->Tick(rules))
        End(context);
}

const Reward& Room::RewardFor(int rank, const BattleContext& context) const {
    const BattleRewards& rewards = context.store.Seed().battleRewards;
    if (rules_->WinOrLose())
        return rank == 1 ? rewards.win : rewards.lose;
    // Has to come before the lookup: a rank of -1, as Contagion gives its losers, would turn into
    // a huge unsigned number there and earn the last placement's reward.
    if (rank < 1)
        return rewards.lose;
    // Ranks beyond the table share its last entry: with 3 placements, rank 5 becomes min(5, 3) - 1
    // = index 2.
    auto index = std::min<std::size_t>(rank, rewards.placements.size()) - 1;
    return rewards.placements[index];
}

void Room::End(BattleContext& context) {
    // Set first, so that Tick and ReportDeath no longer act on this battle and it ends once.
    state_ = RoomState::Ended;
    endedAt_ = context.now;
    RulesContext rules = RulesFor(context);
    rules.Broadcast(Command(MessageIdentifiers::EndGame, 0));
    // The ranks come in participant order, bots included, so the index below fits both vectors.
    std::vector<int> ranks = rules_->Ranks(participants_);
    for (std::size_t i = 0; i < participants_.size(); ++i) {
        Participant& p = participants_[i];
        if (p.IsBot())
            continue;
        Glimmets::UserGainCommand gain;
        // A failure for one user is logged and skipped so that the others still receive their
        // gains. That user's gain stays unset, and SendGain then has nothing to send.
        try {
            gain = context.store.ApplyGains(p.Id(), p.rival.glimmy->Glimmy->id,
                                            RewardFor(ranks[i], context));
        } catch (const std::exception& e) {
            context.log.error("Room {}: the gains of user {} were not recorded: {}", id_, p.Id(),
                              e.what());
            continue;
        }
        // Filled in after the store's answer has replaced the whole record. CheckResult later
        // compares the client's rank with it.
        gain.ur = ranks[i];
        p.gain = gain;
        context.out.Send(p.Id(), gain);
    }
    const auto heard = std::count_if(participants_.begin(), participants_.end(),
                                     [](const Participant& p) { return p.hasPosition; });
    context.log.info("Room {} ({}) ended; {} of {} characters reported their position", id_,
                     mode_.GameModeName, heard, participants_.size());
    for (const auto& p : participants_)
        context.log.info("Room {}: user {} ended with {} kills, {} deaths, {} stars, {} bounty",
                         id_, p.Id(), p.kills, p.deaths, p.stars, p.bounty);
}

void Room::Revive(Participant& participant, const BattleContext& context) const {
    // News of a living character may have been sent before its death and arrive after it, so a
    // death stands for killRepeatSeconds. With 1 s, a report 0.3 s after the death changes
    // nothing, while one at 1.2 s clears the flag and lets the next death count.
    if (participant.dead &&
        SecondsBetween(participant.diedAt, context.now) >= context.timings.killRepeatSeconds)
        participant.dead = false;
}

void Room::ReportDeath(int reporter, const Glimmets::GlimmetDeathMessage& death,
                       BattleContext& context) {
    Participant* victim = FindParticipant(death.victim);
    // A killer of -2 stands for a death without a killer and gives null. Any other id that is not
    // found gets the whole report dropped below.
    Participant* killer = death.killer == -2 ? nullptr : FindParticipant(death.killer);
    if (state_ != RoomState::Running || !victim || (death.killer != -2 && !killer)) {
        context.log.warn(
            "Dropped \"k\" from user {}: victim {} or killer {} not in a running "
            "battle of room {}",
            reporter, death.victim, death.killer, id_);
        return;
    }
    // Every client reports the deaths it sees; the owner's report counts, and a human's own.
    if (reporter != victim->Id() && reporter != OwnerOf(*victim)) {
        context.log.info(
            "Room {}: user {} reported the death of user {}, whose owner is user {}: not "
            "counted",
            id_, reporter, death.victim, OwnerOf(*victim));
        return;
    }
    // Needed because a second count would raise the kills again and could end the battle early.
    if (victim->dead) {  // the owner's repeated report of the same death
        context.log.info("Room {}: user {} also reported the death of user {}", id_, reporter,
                         death.victim);
        return;
    }
    // All counters change before the rules are asked, since they read them: DuelRules looks at the
    // killer's kills, DeathmatchRules at the dead flags.
    victim->dead = true;
    victim->diedAt = context.now;
    victim->deathOrder = ++deaths_;
    ++victim->deaths;
    // Whoever kills itself earns no kill, and the rules see a death without a killer; the message
    // to the clients still carries the reported id.
    if (killer == victim)
        killer = nullptr;
    if (killer)
        ++killer->kills;
    context.log.info("Room {}: user {} reported the death of user {}, killer {}", id_, reporter,
                     death.victim, death.killer);
    RulesContext rules = RulesFor(context);
    bool ended = rules_->OnDeath(rules, *victim, killer);
    Glimmets::KillCommand kill;
    kill.victim = death.victim;
    kill.killer = death.killer;
    // Asked after OnDeath, so that totals the rules update there already include this death.
    std::tie(kill.team1, kill.team2) = rules_->TeamKills();
    rules.Broadcast(kill);
    // The kill is queued before End queues the end message, so clients learn of the deciding death
    // first.
    if (ended)
        End(context);
}

void Room::SendInfo(int userId, BattleContext& context) {
    // Must come first, as rules_ is not created until Start.
    if (state_ == RoomState::Waiting) {
        context.log.warn("Dropped \"ri\" from user {}: room {} has not started", userId, id_);
        return;
    }
    Glimmets::RoomInfoCommand info;
    info.host = host_;
    info.targets = rules_->Targets();
    // An ended room leaves the list unset, while a running one sends a list even if it is still
    // empty.
    if (state_ == RoomState::Running) {
        info.info.emplace();
        for (const auto& p : participants_) {
            // Without a reported position there is nothing true to place the character by, so it
            // is left out until OnUserInfo has heard of it.
            if (!p.hasPosition)
                continue;
            Glimmets::BattleScore score{p.rival, rules_->Stars(p), p.bounty, p.kills, p.deaths};
            info.info->push_back({score, p.last});
        }
    }
    context.out.Send(userId, info);
}

void Room::SendGain(int userId, BattleContext& context) {
    Participant* p = FindParticipant(userId);
    if (state_ != RoomState::Ended || !p || !p->gain) {
        context.log.info("User {} asked for its gains before the end of room {}", userId, id_);
        return;
    }
    // Sends the stored record again instead of applying the gains anew, so asking twice does not
    // pay twice.
    context.out.Send(userId, *p->gain);
}

void Room::SendScoreboard(int userId, BattleContext& context) {
    Glimmets::ScoreboardCommand board;
    // Stars and bounty travel as one number: 3 stars and a bounty of 2 are sent as 5.
    for (const auto& p : participants_)
        board.tu.push_back({p.Id(), p.kills, p.stars + p.bounty});
    context.out.Send(userId, board);
}

void Room::TreasureTaken(int userId, BattleContext& context) {
    if (state_ != RoomState::Running)
        return;
    context.log.info("Room {}: user {} broke the treasure case", id_, userId);
    RulesContext rules = RulesFor(context);
    // Modes without treasure inherit an empty handler, so no test of the mode is needed here.
    rules_->OnTreasureTaken(rules, userId);
}

void Room::TreasureScore(int userId, BattleContext& context) {
    if (state_ != RoomState::Running)
        return;
    RulesContext rules = RulesFor(context);
    rules_->OnTreasureScore(rules, userId);
}

int Room::OwnerOf(const Participant& character) const {
    // Worked out on each call, so when the host changes, its bots and the silent humans pass to
    // the new host at once.
    return character.IsBot() || character.withBots ? host_ : character.Id();
}

void Room::OnUserInfo(int sender, const Glimmets::UserInfoCommand& info,
                      const BattleContext& context) {
    Participant* p = FindParticipant(info.u);
    if (!p)
        return;
    // Only the user's own report takes a character back from the bots; one sent by somebody else
    // about it does not.
    if (sender == info.u)
        p->withBots = false;
    p->last.x = info.x;
    p->last.y = info.y;
    p->hasPosition = true;
    if (!info.dead)
        Revive(*p, context);
}

void Room::OnHealth(const Glimmets::UserHealthCommand& health, const BattleContext& context) {
    Participant* p = FindParticipant(health.u);
    if (!p)
        return;
    p->last.hp = health.hp;
    // Health above zero counts as a sign of life, just like a position report without the dead
    // flag.
    if (health.hp > 0)
        Revive(*p, context);
}

void Room::SendToOthers(int userId, const std::string& text, BattleContext& context) const {
    // Members are users, so bots need no test here; a member who is not connected still gets the
    // message queued.
    for (const auto& member : members_)
        if (member.userId != userId)
            context.out.Send(member.userId, text);
}

void Room::SetHost(int userId, BattleContext& context) {
    // Bots have their reports accepted from host_ alone, so it moves only to an id that takes part
    // in the battle.
    if (FindParticipant(userId))
        host_ = userId;
    for (const auto& member : members_)
        context.out.Send(member.userId, Command(MessageIdentifiers::PvPHost, userId));
}

void Room::HandToBots(int rivalId, BattleContext& context) {
    // From here the host owns the character, so the host's report of its death counts. OnUserInfo
    // or MarkBack undoes this once the user is heard again.
    if (Participant* rival = FindParticipant(rivalId); rival && !rival->IsBot())
        rival->withBots = true;
    SendToOthers(rivalId,
                 Glimmets::Json::Serialize(Command(MessageIdentifiers::PvPClaimControl, rivalId)),
                 context);
}

// MarkAway passes a dir of 0 for a user who has gone, MarkBack 1 for one who has returned.
void Room::Announce(int userId, int dir, BattleContext& context) {
    Glimmets::PresenceInfoCommand presence;
    presence.u = userId;
    presence.dir = dir;
    SendToOthers(userId, Glimmets::Json::Serialize(presence), context);
}

void Room::MarkAway(int userId, BattleContext& context) {
    auto* member = MemberOf(userId);
    if (state_ != RoomState::Running || !member || member->away)
        return;
    // Remembered so that a lasting silence is announced once, however often it is noticed.
    member->away = true;
    Announce(userId, 0, context);
}

void Room::MarkBack(int userId, BattleContext& context) {
    auto* member = MemberOf(userId);
    if (!member || !member->away)
        return;
    // Cleared in any state, while the announcement needs a running battle.
    member->away = false;
    if (Participant* p = FindParticipant(userId))
        p->withBots = false;
    if (state_ == RoomState::Running)
        Announce(userId, 1, context);
}

// Compares a client's report with the room's own record, throws Refused at the first contradiction
// and changes nothing. The end of the battle is required early, since rank and length are not
// settled before it.
void Room::CheckResult(int userId, const BattleReport& report) {
    Participant* p = FindParticipant(userId);
    const std::string battle = "battle " + std::to_string(id_);
    if (!p || p->IsBot())
        throw Refused(kNotFound, "the user took no part in " + battle);
    if (state_ != RoomState::Ended)
        throw Refused(kConflict, battle + " has not ended");
    if (report.gameMode != GameMode())
        throw Refused(kConflict, "gm is not the game mode of " + battle);
    // Without a recorded gain there is no rank to compare, so the reported one passes unchecked.
    if (p->gain && report.userRank != p->gain->ur)
        throw Refused(kConflict, "ur is not the rank the server gave in " + battle);
    if (p->rival.glimmy && p->rival.glimmy->Glimmy &&
        report.glimmyId != p->rival.glimmy->Glimmy->id)
        throw Refused(kConflict, "pi is not the creature the user played in " + battle);
    const struct {
        const char* key;
        int value;
    } counts[] = {
        {"kc", report.killCount}, {"dc", report.deadCount}, {"hks", report.highestKillStreak}};
    // Each kill, death or streak step needs a counted death, so the battle's total bounds all
    // three: after 7 deaths, a kill count of 8 is refused.
    for (const auto& count : counts)
        if (count.value > deaths_)
            throw Refused(kConflict, std::string(count.key) + " is more than the " +
                                         std::to_string(deaths_) + " deaths of " + battle);
    // Whole seconds on the client's clock, which starts after the server's.
    const double length = SecondsBetween(startedAt_, endedAt_);
    // The 2 s leave room for rounding and clock differences: a battle of 100.4 s accepts 102 and
    // refuses 103.
    if (report.battleTime > length + 2)
        throw Refused(kConflict, "gt is longer than " + battle);
}

}  // namespace devserver
