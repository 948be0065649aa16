/*
 * Creates the backend's SQLite tables, or brings older ones up to date, from a list of SQL scripts
 * indexed by the version each one starts from. Two integers stored in the database itself drive
 * this: the application id tells whose file it is, the user version how many scripts have run.
 * PrepareStoreSchema reads both, refuses a foreign or newer database before it writes anything,
 * and runs the remaining scripts in one transaction. A change of tables belongs in a new script at
 * the end of the list, because a database at version 1 does not run the first script again.
 */
#include "devserver/backend/StoreSchema.h"

#include <array>
#include <string>

#include "devserver/storage/DatabaseError.h"
#include "devserver/storage/Transaction.h"

namespace devserver {
namespace {

// Marks a database as the backend's: "GLMD", set by the first step.
constexpr int kApplicationId = 0x474C4D44;

// Step n moves the tables from version n to n + 1 and sets that version; a new database starts
// at 0.
constexpr std::array<const char*, 1> kMigrations = {
    R"sql(
PRAGMA application_id = 1196182852;
CREATE TABLE accounts (
    id INTEGER PRIMARY KEY,
    hash_id TEXT NOT NULL UNIQUE,
    login_name TEXT NOT NULL UNIQUE,
    email TEXT NOT NULL,
    salt TEXT NOT NULL,
    password_hash TEXT NOT NULL
);
CREATE TABLE tokens (
    token_hash TEXT PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts (id),
    expires_at_ms INTEGER NOT NULL
);
CREATE TABLE profiles (
    user_id INTEGER PRIMARY KEY REFERENCES accounts (id),
    username TEXT NOT NULL,
    created_at TEXT NOT NULL,
    last_login TEXT NOT NULL,
    last_played_game_mode INTEGER NOT NULL,
    selected_glimmet_id INTEGER NOT NULL,
    current_fame INTEGER NOT NULL,
    maximum_fame INTEGER NOT NULL,
    dna INTEGER NOT NULL,
    coin INTEGER NOT NULL,
    gem INTEGER NOT NULL,
    total_kill INTEGER NOT NULL,
    highest_kill_streak INTEGER NOT NULL,
    longest_win_streak INTEGER NOT NULL,
    current_win_streak INTEGER NOT NULL,
    device_token TEXT NOT NULL
);
CREATE TABLE owned_glimmets (
    user_id INTEGER NOT NULL REFERENCES profiles (user_id),
    position INTEGER NOT NULL,
    glimmet_id INTEGER NOT NULL,
    level INTEGER NOT NULL,
    evolution INTEGER NOT NULL,
    achieved_fame INTEGER NOT NULL,
    created_at TEXT NOT NULL,
    PRIMARY KEY (user_id, glimmet_id)
);
CREATE TABLE mode_stats (
    user_id INTEGER NOT NULL REFERENCES profiles (user_id),
    game_mode INTEGER NOT NULL,
    play_count INTEGER NOT NULL,
    first_place_count INTEGER NOT NULL,
    PRIMARY KEY (user_id, game_mode)
);
CREATE TABLE glimmet_plays (
    user_id INTEGER NOT NULL REFERENCES profiles (user_id),
    glimmet_id INTEGER NOT NULL,
    play_count INTEGER NOT NULL,
    PRIMARY KEY (user_id, glimmet_id)
);
CREATE TABLE claimed_trophies (
    user_id INTEGER NOT NULL REFERENCES profiles (user_id),
    position INTEGER NOT NULL,
    trophy_id INTEGER NOT NULL,
    achieved_at TEXT NOT NULL,
    PRIMARY KEY (user_id, trophy_id)
);
CREATE TABLE feedback (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES profiles (user_id),
    type INTEGER NOT NULL,
    text TEXT NOT NULL
);
CREATE TABLE quest_sessions (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES profiles (user_id),
    type INTEGER NOT NULL,
    title TEXT NOT NULL,
    on_day INTEGER NOT NULL,
    start_at TEXT NOT NULL,
    end_at TEXT NOT NULL,
    ends_at_ms INTEGER NOT NULL
);
CREATE TABLE quests (
    id INTEGER PRIMARY KEY,
    session_id INTEGER NOT NULL REFERENCES quest_sessions (id) ON DELETE CASCADE,
    template_id INTEGER NOT NULL,
    template_type INTEGER NOT NULL,
    template_description TEXT NOT NULL,
    value1 INTEGER NOT NULL,
    value2 INTEGER NOT NULL,
    progress1 INTEGER NOT NULL,
    progress2 INTEGER NOT NULL,
    reward INTEGER NOT NULL,
    created_at TEXT NOT NULL
);
CREATE TABLE quest_wins (
    quest_id INTEGER NOT NULL REFERENCES quests (id) ON DELETE CASCADE,
    glimmet_id INTEGER NOT NULL,
    PRIMARY KEY (quest_id, glimmet_id)
);
CREATE TABLE battle_results (
    user_id INTEGER NOT NULL REFERENCES profiles (user_id),
    room_id INTEGER NOT NULL,
    PRIMARY KEY (user_id, room_id)
);
CREATE TABLE sequences (
    name TEXT PRIMARY KEY,
    next_value INTEGER NOT NULL
);
PRAGMA user_version = 1;
)sql",
};

int ReadPragma(Database& database, const char* pragma) {
    Statement statement = database.Prepare(pragma);
    return statement.Step() ? statement.Int(0) : 0;
}

// Counts tables, indexes, views and triggers alike, since sqlite_schema has a row for each. If the
// count gives no row, the answer is false, which leads the caller to refuse the database.
bool IsEmpty(Database& database) {
    Statement statement = database.Prepare("SELECT count(*) FROM sqlite_schema");
    return statement.Step() && statement.Int64(0) == 0;
}

}  // namespace

// Step n ends at version n + 1, so the number of steps is the newest version: one script gives 1.
// Adding a script raises this by itself, but the script must still set user_version to match.
int StoreSchemaVersion() {
    return static_cast<int>(kMigrations.size());
}

void PrepareStoreSchema(Database& database) {
    int owner = ReadPragma(database, "PRAGMA application_id");
    int version = ReadPragma(database, "PRAGMA user_version");
    // An id of 0 proves nothing, as many programs never set one: with no tables the database
    // counts as new, with any table it is refused. The script's 1196182852 is kApplicationId in
    // decimal; if the two differed, a database made here would be refused at its next opening.
    if (owner != kApplicationId && !(owner == 0 && IsEmpty(database)))
        throw DatabaseError("the database " + database.Name() +
                            " belongs to another program; give the devserver a folder of its own");
    // Checked after the owner, because another program's user_version may count anything.
    if (version > StoreSchemaVersion())
        throw DatabaseError("the database " + database.Name() + " has tables of version " +
                            std::to_string(version) + ", newer than this devserver's " +
                            std::to_string(StoreSchemaVersion()));
    if (version == StoreSchemaVersion())
        return;
    Transaction transaction(database);
    // Version 0 runs kMigrations[0] and ends at 1; with a second script, a database at version 1
    // would run only kMigrations[1].
    for (int step = version; step < StoreSchemaVersion(); ++step)
        database.Execute(kMigrations[step]);
    transaction.Commit();
}

}  // namespace devserver
