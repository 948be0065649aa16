#pragma once

#include <filesystem>
#include <string_view>

#include "devserver/storage/Statement.h"

struct sqlite3;

namespace devserver {

// One connection to an SQLite database: a file, created when missing, or a private in-memory
// database. A file is held exclusively from the open until the connection closes, so a second
// connection to it, in this process or another, fails to open. Foreign keys are enforced.
// Every failure throws DatabaseError.
class Database {
public:
    // Opens or creates the file; fails when it is no database or is in use.
    static Database OpenFile(const std::filesystem::path& file);
    static Database InMemory();

    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    // A statement of one SQL text whose values are bound as parameters.
    Statement Prepare(std::string_view sql);
    // Runs a fixed script of statements without parameters (schema, pragmas).
    void Execute(std::string_view script);

    // The file, or ":memory:".
    const std::string& Name() const { return name_; }

private:
    Database(sqlite3* handle, std::string name) : handle_(handle), name_(std::move(name)) {}
    static Database Open(const std::string& name);
    void Close() noexcept;

    sqlite3* handle_ = nullptr;
    std::string name_;
};

}  // namespace devserver
