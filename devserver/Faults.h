#pragma once

#include <optional>

namespace devserver {

// Faults the local servers inject on request, for runs that test the client's recovery. All are
// off by default. "The battle's first human" is the host named by its start message.
struct Faults {
    // Seconds into each battle at which its first human's TCP connection is closed.
    std::optional<double> closeConnectionAt;
    // Seconds into each battle from which its first human gets no keep-alives, for
    // silenceSeconds.
    std::optional<double> silenceAt;
    double silenceSeconds = 8;
    // Percentage of datagrams lost, of those received and of those sent.
    double datagramLossPercent = 0;
    // "/v1/battle/result" answers 503 to this many posts, and to every post during this many
    // seconds from the first one.
    int refusedResultPosts = 0;
    double refusedResultSeconds = 0;
};

}  // namespace devserver
