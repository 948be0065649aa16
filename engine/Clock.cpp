/*
 * Serves the process-wide clock through one atomic pointer, which starts at a built-in system
 * clock and can be swapped at run time; later CurrentClock calls see the new one.
 */
#include "engine/Clock.h"

#include <atomic>
#include <ctime>

namespace engine {
namespace {
SystemClock systemClock;
std::atomic<Clock*> currentClock{&systemClock};
}  // namespace

std::int64_t Clock::UnixMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(UtcNow().time_since_epoch())
        .count();
}

Clock::TimePoint SystemClock::UtcNow() const {
    return std::chrono::system_clock::now();
}

Clock::TimePoint SystemClock::LocalNow() const {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is seconds east of UTC, so at UTC+2 this adds 7200 s. The result reads as local
    // time but no longer marks the true instant.
    return now + std::chrono::seconds(local.tm_gmtoff);
}

std::int64_t SystemClock::SteadyMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

Clock& CurrentClock() {
    return *currentClock.load();
}
// The clock is borrowed, so it must outlive its time as the current one; null brings the system
// clock back.
void SetCurrentClock(Clock* clock) {
    currentClock.store(clock ? clock : &systemClock);
}

}  // namespace engine
