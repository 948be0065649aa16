#pragma once

#include <memory>
#include <optional>
#include <random>
#include <vector>

#include <spdlog/logger.h>

#include "devserver/backend/BattleReport.h"
#include "devserver/backend/Store.h"
#include "devserver/battle/BattleTimings.h"
#include "devserver/battle/ModeRules.h"
#include "devserver/battle/Outbox.h"
#include "devserver/battle/Participant.h"
#include "devserver/content/Content.h"
#include "online/protocol/Datagrams.h"

namespace devserver {

// A human given a place in a room by the backend.
struct Member {
    int userId = 0;
    bool joined = false;
    bool ready = false;
    bool connected = false;  // has an authorised connection
    bool away = false;       // announced as gone with "pre"
};

enum class RoomState { Waiting, Running, Ended };

// What a room works with during one call.
struct BattleContext {
    Store& store;
    Outbox& out;
    std::mt19937_64& random;
    const BattleTimings& timings;
    spdlog::logger& log;
    SteadyClock::time_point now;
    int& nextBotId;
};

// One battle room: members waiting, then a battle of humans and bots under its mode's rules.
class Room {
public:
    Room(int id, const GameModeEntry& mode) : id_(id), mode_(mode) {}

    int Id() const { return id_; }
    int GameMode() const { return mode_.GameModeType; }
    RoomState State() const { return state_; }
    int Host() const { return host_; }
    SteadyClock::time_point EndedAt() const { return endedAt_; }
    SteadyClock::time_point StartedAt() const { return startedAt_; }
    // The host its start message named.
    int FirstHuman() const { return start_.host; }
    bool IsFull() const { return static_cast<int>(members_.size()) >= mode_.TotalPlayerCount; }
    const Member* FindMember(int userId) const;
    Participant* FindParticipant(int id);
    // The humans of the room: its members while waiting, then the battle's humans.
    const std::vector<Member>& Members() const { return members_; }

    void Reserve(int userId);
    void Remove(int userId);
    void SetConnected(int userId, bool connected);
    // A join ("j"): answered with "j"; a member of a running battle gets its start again.
    void Join(int userId, BattleContext& context);
    void Ready(int userId, BattleContext& context);
    // Starts the battle when every connected member is ready and the room is full or the fill
    // wait is over. Returns the members left out (not joined or not connected).
    std::vector<int> TryStart(BattleContext& context);
    void Tick(BattleContext& context);
    // Whether a waiting room can go: it has no member, or none of its members has been
    // connected for this long.
    bool IsAbandoned(SteadyClock::time_point now, double seconds);

    void ReportDeath(int reporter, const Glimmets::GlimmetDeathMessage& death,
                     BattleContext& context);
    void SendInfo(int userId, BattleContext& context);
    void SendGain(int userId, BattleContext& context);
    void SendScoreboard(int userId, BattleContext& context);
    void TreasureTaken(int userId, BattleContext& context);
    void TreasureScore(int userId, BattleContext& context);
    // The user's first datagram of the battle arrived: its battle has begun.
    void Heard(int userId, BattleContext& context);
    // A position datagram from the user sender.
    void OnUserInfo(int sender, const Glimmets::UserInfoCommand& info,
                    const BattleContext& context);
    void OnHealth(const Glimmets::UserHealthCommand& health, const BattleContext& context);

    void SetHost(int userId, BattleContext& context);
    // Tells every other human to hand a silent rival to the bots.
    void HandToBots(int rivalId, BattleContext& context);
    void Announce(int userId, int dir, BattleContext& context);
    void MarkAway(int userId, BattleContext& context);
    void MarkBack(int userId, BattleContext& context);

    // Throws Refused unless the user took part in this battle, which has ended, and the report
    // agrees with the server's record: its mode, the rank it gave, the creature the user played,
    // counts within the deaths it counted and a time within the battle's length.
    void CheckResult(int userId, const BattleReport& report);
    // Who reports the death, position and health of a character: its human, or the host for a
    // bot and for a human handed to the bots.
    int OwnerOf(const Participant& character) const;

private:
    Member* MemberOf(int userId);
    void Start(std::vector<const Member*> humans, BattleContext& context);
    void End(BattleContext& context);
    // The first round's clock starts.
    void Begin(const char* why, BattleContext& context);
    Participant MakeBot(int team, int level, BattleContext& context);
    const Reward& RewardFor(int rank, const BattleContext& context) const;
    RulesContext RulesFor(BattleContext& context);
    void SendToOthers(int userId, const std::string& text, BattleContext& context) const;
    void Revive(Participant& participant, const BattleContext& context) const;

    int id_;
    const GameModeEntry& mode_;
    RoomState state_ = RoomState::Waiting;
    std::vector<Member> members_;
    std::optional<SteadyClock::time_point> firstJoinAt_;
    std::optional<SteadyClock::time_point> unattendedSince_;  // waiting with no member connected
    std::vector<Participant> participants_;
    std::unique_ptr<ModeRules> rules_;
    Glimmets::StartCommand start_;
    int host_ = 0;
    int deaths_ = 0;
    SteadyClock::time_point startedAt_{};
    SteadyClock::time_point endedAt_{};
    bool begun_ = false;
    std::vector<int> heard_;  // humans whose first datagram arrived before the clock started
};

}  // namespace devserver
