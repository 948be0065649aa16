/*
 * Checks that a store's state lives in its database file: a test fills a Store over a temporary
 * folder, closes it, opens another on the same file and compares what comes back. The fixture
 * keeps the content, the folder, one fixed moment and a seed that rises with each open, so equal
 * results after a reopen come from the file and not from a repeated seed. Further tests cover the
 * schema version, files and content that are refused at open, and stores made without a folder. A
 * store is destroyed before its file is opened directly, damaged or removed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "content/paths/ContentFolder.h"
#include "devserver/backend/Refused.h"
#include "devserver/backend/Store.h"
#include "devserver/backend/StoreSchema.h"
#include "devserver/storage/DatabaseError.h"
#include "tests/devserver/ErrorOf.h"
#include "tests/devserver/TempFolder.h"

namespace devserver {
namespace {

using namespace std::chrono_literals;
using testing::ErrorOf;

int Pragma(Database& database, const char* pragma) {
    Statement read = database.Prepare(pragma);
    read.Step();
    return read.Int(0);
}

class StorePersistenceTest : public ::testing::Test {
protected:
    StorePersistenceTest() : content_(LoadContent(Glimmets::Content::ContentFolder::Source())) {}

    // A store over the data folder; each gets another seed, as a restarted devserver would.
    std::unique_ptr<Store> Open() {
        // The 1h is the token lifetime, on which the expiry check at now_ + 1h depends.
        return std::make_unique<Store>(content_, ++seed_, 1h, OpenStoreDatabase(folder_.Path()));
    }
    std::filesystem::path File() const { return folder_.Path() / "devserver.db"; }

    Content content_;
    testing::TempFolder folder_;
    std::uint64_t seed_ = 0;
    // Taken once per test, so that no quest session or token can run out between two calls.
    WallClock::time_point now_ = WallClock::now();
};

TEST_F(StorePersistenceTest, EverythingTheStoreWasToldSurvivesAReopen) {
    auto store = Open();
    auto ann = store->Register("ann", "secret", "ann@x", now_);
    const int user = ann.user->id;
    const int selected = content_.seed.newAccount.selected;
    // The amounts are fame, coins and DNA: the fame is for the trophy claimed below, the coins and
    // DNA for the level-up.
    store->ApplyGains(user, selected, {500, 100000, 100000});
    store->UpgradeLevel(user, selected);
    store->UpdateUsername(user, "Annie");
    store->SelectGlimmet(user, content_.seed.newAccount.glimmets.back());
    store->ClaimTrophy(user, content_.trophies[0].id, now_);
    auto quests = store->Quests(user, now_);
    BattleReport battle;
    // The room id identifies the battle, so that the same report sent after the reopen is
    // recognised as a repeat.
    battle.roomId = store->NextRoomId();
    battle.gameMode = 7;
    battle.glimmyId = selected;
    battle.userRank = 1;
    battle.killCount = 3;
    auto moved = store->RecordBattleResult(user, battle, now_);
    ASSERT_FALSE(moved.empty());
    // Read before the reset and compared as JSON later, which covers all serialized fields at
    // once.
    auto before = store->Profile(ann.user->hashId);
    auto questsBefore = store->Quests(user, now_);
    store.reset();

    store = Open();
    EXPECT_EQ(store->Authenticate(ann.token, now_), user) << "the token and its expiry";
    EXPECT_FALSE(store->Authenticate(ann.token, now_ + 1h));
    EXPECT_EQ(store->Login("ann", "secret", now_).user->hashId, ann.user->hashId);
    EXPECT_THROW(store->Login("ann", "wrong", now_), Refused);
    // Login names are compared without regard to case, and renaming the player to "Annie" has not
    // freed "ann".
    EXPECT_THROW(store->Register("ANN", "x", "new@x", now_), Refused) << "the name is taken";
    EXPECT_EQ(Glimmets::Json::Serialize(store->Profile(ann.user->hashId)),
              Glimmets::Json::Serialize(before));
    EXPECT_EQ(before.user->username, "Annie");
    EXPECT_EQ(before.totalKill, 3);
    EXPECT_EQ(store->UserTrophies(user).size(), 1u);
    EXPECT_EQ(Glimmets::Json::Serialize(store->Quests(user, now_)),
              Glimmets::Json::Serialize(questsBefore));
    EXPECT_EQ(questsBefore[0].QuestId, quests[0].QuestId) << "the same quests, not new ones";
    // EXPECT_THROW would not show the status, so the exception is caught by hand; ADD_FAILURE is
    // reached only if nothing was thrown.
    try {
        store->RecordBattleResult(user, battle, now_);
        ADD_FAILURE() << "a second result of the battle was counted";
    } catch (const Refused& refused) {
        EXPECT_EQ(refused.Status(), kConflict);
    }

    auto bob = store->Register("bob", "pw", "bob@x", now_);
    EXPECT_EQ(bob.user->id, user + 1);
    EXPECT_GT(store->NextRoomId(), battle.roomId) << "room ids are never given twice";
    // Forty days is longer than a month, so the daily, weekly and monthly sessions have all ended
    // and the new ones need ids beyond those on file.
    auto bobsQuests = store->Quests(bob.user->id, now_ + 24h * 40);
    EXPECT_GT(bobsQuests[0].QuestId, questsBefore.back().QuestId);
    EXPECT_GT(bobsQuests[0].SessionId, questsBefore.back().SessionId);
}

TEST_F(StorePersistenceTest, AFreshFileGetsTheTablesOfTheCurrentVersion) {
    // The temporary store is destroyed at the end of this statement, which closes the file before
    // it is opened directly.
    Open()->Register("ann", "secret", "ann@x", now_);
    Database database = Database::OpenFile(File());
    EXPECT_EQ(Pragma(database, "PRAGMA user_version"), StoreSchemaVersion());
    EXPECT_EQ(Pragma(database, "SELECT count(*) FROM accounts"), 1);
    // A second run on a file of the current version must not create the tables anew, or the
    // account would be gone.
    PrepareStoreSchema(database);
    EXPECT_EQ(Pragma(database, "SELECT count(*) FROM accounts"), 1) << "an up-to-date file is kept";
}

TEST_F(StorePersistenceTest, AFileTheStoreCannotUseFailsAtOpenWithItsReasonAndIsLeftAlone) {
    Open().reset();
    const std::pair<std::function<void(Database&)>, std::string> cases[] = {
        {[](Database& db) { db.Execute("PRAGMA user_version = 99"); },
         "has tables of version 99, newer than this devserver's"},
        {[](Database& db) { db.Execute("PRAGMA application_id = 7"); },
         "belongs to another program"},
    };
    for (const auto& [damage, reason] : cases) {
        // Each case starts from a new file; otherwise version 99 from the first would still be
        // there in the second.
        std::filesystem::remove(File());
        Open().reset();
        {
            // The inner scope closes this connection before the store opens the file.
            Database database = Database::OpenFile(File());
            damage(database);
        }
        std::string error = ErrorOf([&] { Open(); });
        EXPECT_NE(error.find(reason), std::string::npos) << error;
        EXPECT_NE(error.find(File().string()), std::string::npos) << error;
    }
    std::ofstream(File(), std::ios::trunc) << "not a database";
    EXPECT_EQ(ErrorOf([&] { Open(); }),
              "cannot open the database " + File().string() + ": file is not a database");
    std::filesystem::remove(File());
    {
        // An empty file is accepted and given tables, as the tests above rely on; one that already
        // holds another program's table is refused.
        Database foreign = Database::OpenFile(File());
        foreign.Execute("CREATE TABLE notes (text TEXT)");
    }
    EXPECT_NE(ErrorOf([&] { Open(); }).find("belongs to another program"), std::string::npos);
    Database foreign = Database::OpenFile(File());
    // sqlite_schema has one row per table here, so a count of 1 means that the store added none of
    // its own.
    EXPECT_EQ(Pragma(foreign, "SELECT count(*) FROM sqlite_schema"), 1) << "left untouched";
}

TEST_F(StorePersistenceTest, ContentThatLacksWhatPlayersOwnIsRefusedAtOpen) {
    auto store = Open();
    int user = store->Register("ann", "secret", "ann@x", now_).user->id;
    store->ApplyGains(user, 1, {100000, 0, 0});
    store->ClaimTrophy(user, content_.trophies[0].id, now_);
    store.reset();

    // The lambdas below read ids from this copy, because content_ is changed while they run.
    Content original = content_;
    std::erase_if(content_.trophies,
                  [&](const TrophyEntry& t) { return t.id == original.trophies[0].id; });
    EXPECT_NE(ErrorOf([&] { Open(); }).find("holds trophy"), std::string::npos);
    // Restored first, so that the next refusal can come only from the missing creature.
    content_ = original;
    std::erase_if(content_.creatures.glimmets, [&](const CreatureEntry& c) {
        return c.id == original.seed.newAccount.selected;
    });
    std::string error = ErrorOf([&] { Open(); });
    EXPECT_NE(error.find("holds creature " + std::to_string(original.seed.newAccount.selected) +
                         ", which the content lacks"),
              std::string::npos)
        << error;
    content_ = original;
    // With the full content the same file opens again, so the refusals did not harm it.
    EXPECT_NO_THROW(Open());
}

TEST_F(StorePersistenceTest, StoresWithoutAFolderEachHaveAnEmptyDatabaseInMemory) {
    Store first(content_, 1, 1h), second(content_, 1, 1h);
    first.Register("ann", "secret", "ann@x", now_);
    // The same name and e-mail are free here but taken in the first store, so the two share no
    // data.
    EXPECT_NO_THROW(second.Register("ann", "secret", "ann@x", now_));
    EXPECT_THROW(first.Register("ann", "secret", "ann@x", now_), Refused);
    EXPECT_TRUE(std::filesystem::is_empty(folder_.Path()));
}

}  // namespace
}  // namespace devserver
