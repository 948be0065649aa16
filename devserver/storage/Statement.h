#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace devserver {

// A prepared statement. Parameters are bound by position from 1; Step walks the rows and
// the column readers read the current one from 0. Failures throw DatabaseError.
class Statement {
public:
    Statement(sqlite3* database, std::string_view sql);
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, int value) { return Bind(index, static_cast<std::int64_t>(value)); }
    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, const char* text) { return Bind(index, std::string_view(text)); }
    Statement& Bind(int index, const std::string& text) {
        return Bind(index, std::string_view(text));
    }
    // Binds the values to the parameters 1, 2, ... in order.
    template <class... Values>
    Statement& BindAll(const Values&... values) {
        int index = 0;
        (Bind(++index, values), ...);
        return *this;
    }

    // Moves to the next row; false when there is none left.
    bool Step();
    // Runs to the end, ignoring rows, and readies the statement to be bound and run again.
    void Run();

    std::int64_t Int64(int column) const;
    int Int(int column) const;
    std::string Text(int column) const;

private:
    [[noreturn]] void Fail(std::string_view doing, int code) const;

    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
    bool done_ = false;  // the last Step found no more rows
};

}  // namespace devserver
