/*
 * Checks the database wrapper through a small table of people: bound parameters, nested
 * transactions, errors that leave the connection usable, and the opening of files. Names and Add
 * are the reading and writing halves the tests share. The fixture's tests run in memory, while
 * those on files open them in a temporary folder, where the lifetime of a Database decides who
 * holds the file.
 */
#include "devserver/storage/Database.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "devserver/storage/DatabaseError.h"
#include "devserver/storage/Transaction.h"
#include "tests/devserver/ErrorOf.h"
#include "tests/devserver/TempFolder.h"

namespace devserver {
namespace {

// Reads the names in the order of their ids, which here is the order of insertion. Step returns
// true while there is a row; columns count from 0, whereas bound parameters count from 1.
std::vector<std::string> Names(Database& database) {
    std::vector<std::string> names;
    Statement select = database.Prepare("SELECT name FROM people ORDER BY id");
    while (select.Step())
        names.push_back(select.Text(0));
    return names;
}

void Add(Database& database, std::string_view name) {
    database.Prepare("INSERT INTO people (name) VALUES (?)").Bind(1, name).Run();
}

// GoogleTest builds a new fixture for each test, so every test starts with an empty table in a
// database of its own.
class DatabaseTest : public ::testing::Test {
protected:
    DatabaseTest() {
        database_.Execute("CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT UNIQUE)");
    }

    Database database_ = Database::InMemory();
};

TEST_F(DatabaseTest, BoundTextIsStoredAsItIsAndNeverRunAsSql) {
    // Pasted between quotes into the INSERT, this text would end the string after x, close the
    // statement and drop the table; the trailing dashes would comment out the rest.
    const std::string hostile = "x'); DROP TABLE people; --";
    Add(database_, hostile);
    Add(database_, "\xC3\xA9t\xC3\xA9 \"quoted\"");
    EXPECT_EQ(Names(database_),
              (std::vector<std::string>{hostile, "\xC3\xA9t\xC3\xA9 \"quoted\""}));
    Statement count = database_.Prepare("SELECT count(*) FROM people WHERE name = ?");
    count.Bind(1, hostile).Step();
    EXPECT_EQ(count.Int(0), 1);
}

TEST_F(DatabaseTest, TransactionsKeepWhatTheyCommitAndUndoTheRest) {
    {
        Transaction kept(database_);
        Add(database_, "ann");
        kept.Commit();
    }
    // The exception leaves the block before any Commit, so the destructor of the transaction
    // undoes bob.
    EXPECT_THROW(
        {
            Transaction failed(database_);
            Add(database_, "bob");
            throw std::runtime_error("refused");
        },
        std::runtime_error);
    {
        // The outer transaction ends without a Commit, so it takes back both dan and cid, although
        // the inner one had committed cid.
        Transaction outer(database_);
        {
            Transaction inner(database_);
            Add(database_, "cid");
            inner.Commit();
        }
        Add(database_, "dan");
    }
    EXPECT_EQ(Names(database_), std::vector<std::string>{"ann"})
        << "an inner commit is undone with its outer transaction";

    // The name ann was committed above, so a second one breaks the UNIQUE rule of the column.
    std::string error = testing::ErrorOf<DatabaseError>([&] { Add(database_, "ann"); });
    EXPECT_NE(error.find("UNIQUE constraint failed: people.name"), std::string::npos) << error;
    Add(database_, "eve");
    EXPECT_EQ(Names(database_), (std::vector<std::string>{"ann", "eve"}))
        << "a failed statement leaves the connection usable";
}

TEST(DatabaseFileTest, AFileKeepsItsRowsAndIsHeldByOneConnectionAtATime) {
    testing::TempFolder folder;
    const auto file = folder.Path() / "people.db";
    {
        // This connection has to live through the second OpenFile, which must fail, and be closed
        // by the end of the block, or the reopening below would fail too.
        Database database = Database::OpenFile(file);
        database.Execute("CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT UNIQUE)");
        Add(database, "ann");
        std::string error = testing::ErrorOf<DatabaseError>([&] { Database::OpenFile(file); });
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_NE(error.find("in use by another connection"), std::string::npos) << error;
    }
    Database reopened = Database::OpenFile(file);
    EXPECT_EQ(Names(reopened), std::vector<std::string>{"ann"});
}

TEST(DatabaseFileTest, AFileThatIsNoDatabaseFailsToOpenWithItsReason) {
    testing::TempFolder folder;
    std::ofstream(folder.Path() / "text.db") << "these are not the bytes of a database\n";
    std::filesystem::create_directory(folder.Path() / "folder.db");
    // One case each for a file with other contents, a folder in place of a file, and a parent
    // folder that does not exist and is not created.
    const std::pair<const char*, const char*> cases[] = {
        {"text.db", "file is not a database"},
        {"folder.db", "unable to open database file"},
        {"missing/inner.db", "unable to open database file"},
    };
    for (const auto& [name, reason] : cases) {
        const auto file = folder.Path() / name;
        std::string error = testing::ErrorOf<DatabaseError>([&] { Database::OpenFile(file); });
        EXPECT_EQ(error, "cannot open the database " + file.string() + ": " + reason);
    }
}

}  // namespace
}  // namespace devserver
