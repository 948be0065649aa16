#pragma once

#include <random>
#include <set>
#include <vector>

#include "devserver/backend/BattleReport.h"
#include "devserver/backend/Sequences.h"
#include "devserver/backend/TimeText.h"
#include "devserver/content/Content.h"
#include "online/protocol/QuestRecords.h"

namespace devserver {

struct ActiveQuest {
    Glimmets::Quest::UserQuest quest;
    int sessionType = 0;
    WallClock::time_point endAt;
    std::set<int> wonWith;  // creatures won with, for the different-creatures quest
};

// One user's quests, in session order.
struct QuestLog {
    std::vector<ActiveQuest> quests;
};

// Draws daily, weekly and season quests from the templates and counts battles towards them.
// Quest and session ids come from the sequences "quest" and "quest session".
class QuestBook {
public:
    QuestBook(const QuestFile& file, const std::vector<GameModeEntry>& modes,
              std::mt19937_64& random, Sequences& ids)
        : file_(file), modes_(modes), random_(random), ids_(ids) {}

    // Replaces every session that has ended, or was never drawn, with new quests; true when it
    // drew any.
    bool Refresh(QuestLog& log, int userId, const std::vector<int>& ownedGlimmets,
                 WallClock::time_point now);

    // Counts a battle towards every unfinished quest. Returns the quests that moved and adds the
    // rewards of those it finished to medals.
    std::vector<Glimmets::Quest::UserQuestProgress> Advance(QuestLog& log,
                                                            const BattleReport& battle,
                                                            long long& medals) const;

private:
    void Draw(QuestLog& log, const QuestSessionEntry& session, int userId,
              const std::vector<int>& ownedGlimmets, WallClock::time_point now);
    int Between(int low, int high);

    const QuestFile& file_;
    const std::vector<GameModeEntry>& modes_;
    std::mt19937_64& random_;
    Sequences& ids_;
};

}  // namespace devserver
