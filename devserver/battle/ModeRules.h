#pragma once

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "devserver/battle/Outbox.h"
#include "devserver/battle/Participant.h"
#include "devserver/content/Content.h"

namespace devserver {

// What a mode's rules see of a running battle during one call.
struct RulesContext {
    std::vector<Participant>& participants;
    Outbox& out;
    std::mt19937_64& random;
    SteadyClock::time_point now;

    Participant* Find(int id) const;
    // Sends a message to every human of the battle.
    void Broadcast(const std::string& text) const;
    template <class Record>
    void Broadcast(const Record& record) const {
        Broadcast(Glimmets::Json::Serialize(record));
    }
};

// The end of a timed round; never over before it starts.
class RoundClock {
public:
    void Start(SteadyClock::time_point now, int seconds) {
        endsAt_ = now + std::chrono::seconds(seconds);
    }
    bool Over(SteadyClock::time_point now) const { return endsAt_ && now >= *endsAt_; }

private:
    std::optional<SteadyClock::time_point> endsAt_;
};

// The battle server's side of one game mode: targets, rounds, scores, the end and the ranks.
// The first round's clock runs from Begin, when the battle begins for the players.
class ModeRules {
public:
    explicit ModeRules(int roundSeconds) : roundSeconds_(roundSeconds) {}
    virtual ~ModeRules() = default;

    void Begin(SteadyClock::time_point now) { clock_.Start(now, roundSeconds_); }

    // Once, when the battle starts: the start message's targets.
    virtual std::vector<Glimmets::Target> Start(RulesContext&) { return {}; }
    // A death counted once; killer is none when no participant killed. True ends the battle.
    virtual bool OnDeath(RulesContext& battle, Participant& victim, Participant* killer) = 0;
    // Time passing. True ends the battle.
    virtual bool Tick(RulesContext& battle) = 0;
    // TreasureHunt's "tt" and "tb".
    virtual void OnTreasureTaken(RulesContext&, int) {}
    virtual void OnTreasureScore(RulesContext&, int) {}

    // The targets of a reconnect reply.
    virtual std::vector<Glimmets::Target> Targets() const { return {}; }
    // The two teams' kill totals that "k" carries.
    virtual std::pair<int, int> TeamKills() const { return {0, 0}; }
    // The stars a reconnect reply gives a participant.
    virtual int Stars(const Participant& participant) const { return participant.stars; }
    // Every participant's rank, in participant order.
    virtual std::vector<int> Ranks(const std::vector<Participant>& participants) const = 0;
    // Ranks that only tell the winners (1) from the losers; otherwise they are placements.
    virtual bool WinOrLose() const { return false; }

protected:
    int roundSeconds_;
    RoundClock clock_;
};

std::unique_ptr<ModeRules> MakeRules(const GameModeEntry& mode, int roundSeconds);

}  // namespace devserver
