/*
 * Wraps one SQLite prepared statement from compilation to finalize. Bind sets the parameters, Step
 * moves row by row while the column readers read the current row, and Run steps to the end and
 * resets for another round. Errors in binding and stepping go through Fail, which resets the
 * statement and throws.
 */
#include "devserver/storage/Statement.h"

#include <sqlite3.h>

#include <climits>
#include <utility>

#include "devserver/storage/DatabaseError.h"

namespace devserver {

Statement::Statement(sqlite3* database, std::string_view sql) : database_(database) {
    int code = sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &statement_,
                                  nullptr);
    if (code != SQLITE_OK || !statement_)
        throw DatabaseError("cannot prepare \"" + std::string(sql.substr(0, 60)) +
                            "\": " + sqlite3_errmsg(database));
}

Statement::Statement(Statement&& other) noexcept
    : database_(other.database_),
      statement_(std::exchange(other.statement_, nullptr)),
      done_(other.done_) {}

Statement::~Statement() {
    sqlite3_finalize(statement_);
}

void Statement::Fail(std::string_view doing, int code) const {
    std::string sql = sqlite3_sql(statement_);
    // The message is built before the reset, while the connection still holds the error. For
    // SQLITE_MISUSE the connection's message may belong to another call, so the text comes from
    // the code itself.
    std::string message =
        std::string(doing) + " \"" + sql.substr(0, 60) +
        "\" failed: " + (code == SQLITE_MISUSE ? sqlite3_errstr(code) : sqlite3_errmsg(database_));
    sqlite3_reset(statement_);  // ready to be bound and run again
    throw DatabaseError(message);
}

Statement& Statement::Bind(int index, std::int64_t value) {
    if (int code = sqlite3_bind_int64(statement_, index, value); code != SQLITE_OK)
        Fail("binding a value of", code);
    return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive the call.
    int code = sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    if (code != SQLITE_OK)
        Fail("binding a text of", code);
    return *this;
}

bool Statement::Step() {
    if (done_)
        return false;  // stepping again would run the statement anew
    int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW)
        return true;
    if (code != SQLITE_DONE)
        Fail("running", code);
    done_ = true;
    return false;
}

void Statement::Run() {
    while (Step()) {
    }
    // A reset keeps the bindings, so a parameter not bound again keeps its last value.
    sqlite3_reset(statement_);
    done_ = false;
}

std::int64_t Statement::Int64(int column) const {
    return sqlite3_column_int64(statement_, column);
}

int Statement::Int(int column) const {
    std::int64_t value = Int64(column);
    // SQLite integers have 64 bits: with a 32-bit int, 2147483648 throws here instead of being
    // cut.
    if (value < INT_MIN || value > INT_MAX)
        throw DatabaseError("column " + std::to_string(column) + " of \"" +
                            std::string(sqlite3_sql(statement_)).substr(0, 60) +
                            "\" holds a value out of range");
    return static_cast<int>(value);
}

std::string Statement::Text(int column) const {
    // The text is fetched before the byte count, which then measures its UTF-8 form; a NULL column
    // gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
}

}  // namespace devserver
