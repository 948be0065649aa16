/*
 * Refuses result posts while either their count or the time since the first is within its limit.
 */
#include "devserver/backend/ResultOutage.h"

namespace devserver {

bool ResultOutage::Refuses(Clock::time_point now) {
    if (!firstPost_)
        firstPost_ = now;
    ++posts_;
    return posts_ <= faults_.refusedResultPosts ||
           std::chrono::duration<double>(now - *firstPost_).count() < faults_.refusedResultSeconds;
}

}  // namespace devserver
