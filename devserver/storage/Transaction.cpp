#include "devserver/storage/Transaction.h"

namespace devserver {

// A savepoint outside any transaction begins one, and releasing it commits.
Transaction::Transaction(Database& database) : database_(database) {
    database_.Execute("SAVEPOINT work");
}

Transaction::~Transaction() {
    if (done_)
        return;
    try {
        database_.Execute("ROLLBACK TO work; RELEASE work");
    } catch (...) {
        // SQLite rolls back by itself when a failure leaves no transaction to undo.
    }
}

void Transaction::Commit() {
    database_.Execute("RELEASE work");
    done_ = true;
}

}  // namespace devserver
