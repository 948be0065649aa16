#pragma once

#include "devserver/storage/Database.h"

namespace devserver {

// A unit of work on a database: what it wrote is kept by Commit and undone when it ends
// without one (an exception on the way). Transactions nest; only the outermost commit reaches
// the file, and it has when Commit returns.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& database_;
    bool done_ = false;
};

}  // namespace devserver
