#pragma once

#include <cstddef>

namespace devserver {

// Bounds on battle-server connections that have not authorised yet.
struct ConnectionLimits {
    double authSeconds = 10;                // a connection must authorise within this
    std::size_t bytesBeforeAuth = 8 << 10;  // unframed bytes a connection may send before "auth"
    int pendingPerAddress = 16;             // unauthorised connections from one address
    int pendingInAll = 512;                 // unauthorised connections in all
};

}  // namespace devserver
