/*
 * Replaces the current clock for its own lifetime and keeps wall and steady time as separate
 * millisecond counts.
 */
#include "engine/testing/FakeClock.h"

namespace engine::testing {

// 2026-01-01T00:00:00Z.
FakeClock::FakeClock() : utcMs_(1767225600000), replaced_(CurrentClock()) {
    SetCurrentClock(this);
}

FakeClock::~FakeClock() {
    SetCurrentClock(&replaced_);
}

// Moves wall time only; the steady count changes through Advance alone.
void FakeClock::SetUtc(TimePoint t) {
    utcMs_ = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

void FakeClock::Advance(std::chrono::milliseconds delta) {
    utcMs_ += delta.count();
    steadyMs_ += delta.count();
}

}  // namespace engine::testing
