#pragma once

#include "devserver/backend/QuestBook.h"
#include "devserver/storage/Database.h"

namespace devserver {

// The users' quests in the database, with their sessions and, for the different-creatures
// quest, the creatures won with. The caller holds the transaction.
class QuestTable {
public:
    explicit QuestTable(Database& database) : database_(database) {}

    QuestLog Load(int userId) const;
    // Replaces the user's quests with those of the log.
    void Save(int userId, const QuestLog& log);

private:
    Database& database_;
};

}  // namespace devserver
