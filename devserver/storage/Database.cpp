#include "devserver/storage/Database.h"

#include <sqlite3.h>

#include <utility>

#include "devserver/storage/DatabaseError.h"

namespace devserver {
namespace {

struct Outcome {
    int code = SQLITE_OK;
    std::string reason;
};

// Runs each statement of a fixed script in turn, stopping at the first failure.
Outcome RunScript(sqlite3* handle, std::string_view script) {
    const char* next = script.data();
    const char* end = script.data() + script.size();
    while (next < end) {
        sqlite3_stmt* statement = nullptr;
        // SQLite compiles one statement per call and moves next past it, so "BEGIN EXCLUSIVE;
        // COMMIT;" takes two passes. Trailing blanks or a comment compile to a null statement with
        // SQLITE_OK and are skipped.
        int code =
            sqlite3_prepare_v2(handle, next, static_cast<int>(end - next), &statement, &next);
        if (code == SQLITE_OK && statement) {
            while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
            }
            if (code == SQLITE_DONE)
                code = SQLITE_OK;
        }
        // The reason is copied before the finalize, as a later SQLite call may overwrite it.
        Outcome outcome{code, code == SQLITE_OK ? "" : sqlite3_errmsg(handle)};
        sqlite3_finalize(statement);
        if (code != SQLITE_OK)
            return outcome;
    }
    return {};
}

}  // namespace

Database Database::OpenFile(const std::filesystem::path& file) {
    // An absolute path is never read as ":memory:" or as a URI.
    return Open(std::filesystem::absolute(file).string());
}

Database Database::InMemory() {
    return Open(":memory:");
}

Database Database::Open(const std::string& name) {
    sqlite3* handle = nullptr;
    int code =
        sqlite3_open_v2(name.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite can return a handle even when opening fails; owning it here closes it on each throw
    // below.
    Database database(handle, name);
    if (!handle)
        throw DatabaseError("cannot open the database " + name + ": out of memory");
    Outcome outcome{code, code == SQLITE_OK ? "" : sqlite3_errmsg(handle)};
    // The exclusive lock is taken by the first write and then kept until the connection closes.
    if (code == SQLITE_OK)
        outcome = RunScript(handle,
                            "PRAGMA foreign_keys = ON; PRAGMA locking_mode = EXCLUSIVE;"
                            "BEGIN EXCLUSIVE; COMMIT;");
    if (outcome.code == SQLITE_BUSY || outcome.code == SQLITE_LOCKED)
        outcome.reason = "it is in use by another connection";
    if (outcome.code != SQLITE_OK)
        throw DatabaseError("cannot open the database " + name + ": " + outcome.reason);
    return database;
}

Database::Database(Database&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), name_(std::move(other.name_)) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        Close();
        handle_ = std::exchange(other.handle_, nullptr);
        name_ = std::move(other.name_);
    }
    return *this;
}

Database::~Database() {
    Close();
}

void Database::Close() noexcept {
    // A null handle, as a move leaves it, is a no-op. While statements are still unfinalized,
    // SQLite puts off the real close until the last one goes.
    sqlite3_close_v2(handle_);
    handle_ = nullptr;
}

Statement Database::Prepare(std::string_view sql) {
    return Statement(handle_, sql);
}

void Database::Execute(std::string_view script) {
    Outcome outcome = RunScript(handle_, script);
    if (outcome.code != SQLITE_OK)
        throw DatabaseError("a script on the database " + name_ + " failed: " + outcome.reason);
}

}  // namespace devserver
