#pragma once

#include <random>
#include <set>
#include <vector>

#include "devserver/backend/BattleReport.h"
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
class QuestBook {
public:
    QuestBook(const QuestFile& file, const std::vector<GameModeEntry>& modes,
              std::mt19937_64& random)
        : file_(file), modes_(modes), random_(random) {}

    // Replaces every session that has ended, or was never drawn, with new quests.
    void Refresh(QuestLog& log, int userId, const std::vector<int>& ownedGlimmets,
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
    int nextQuestId_ = 1;
    int nextSessionId_ = 1;
};

}  // namespace devserver
