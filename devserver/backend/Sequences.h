#pragma once

#include <string_view>

#include "devserver/storage/Database.h"

namespace devserver {

// Named counters kept in the database, so identifiers are never given twice, across restarts.
class Sequences {
public:
    explicit Sequences(Database& database) : database_(database) {}

    // 1 the first time for a name, then one more on each call.
    int Next(std::string_view name);

private:
    Database& database_;
};

}  // namespace devserver
