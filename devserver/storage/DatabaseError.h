#pragma once

#include <stdexcept>
#include <string>

namespace devserver {

// A failure of the embedded database: what was being done and SQLite's reason.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace devserver
