#pragma once

#include "devserver/storage/Database.h"

namespace devserver {

// The version of the backend's tables that this build writes.
int StoreSchemaVersion();

// Brings a database to the current tables: creates them in a new one and migrates an older
// version step by step, in one transaction. Throws DatabaseError for a database of another
// program or of a newer schema, which it leaves untouched.
void PrepareStoreSchema(Database& database);

}  // namespace devserver
