/*
 * Hands out numbers with one upsert per call: a new name stores 2 and returns 1, the next call
 * stores 3 and returns 2.
 */
#include "devserver/backend/Sequences.h"

namespace devserver {

int Sequences::Next(std::string_view name) {
    Statement next = database_.Prepare(
        "INSERT INTO sequences (name, next_value) VALUES (?, 2) "
        "ON CONFLICT (name) DO UPDATE SET next_value = next_value + 1 RETURNING next_value - 1");
    next.Bind(1, name).Step();
    int value = next.Int(0);
    next.Run();
    return value;
}

}  // namespace devserver
