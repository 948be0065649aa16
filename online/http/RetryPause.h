#pragma once

#include <functional>

namespace engine {
class Object;
}

namespace Glimmets {

// The pause before retry number `attempt` (0 for the first retry) of a failed backend call:
// 0.5 s, doubling, at most 5 s.
float RetryPause(int attempt);

// Runs retry after the pause of `attempt` in real time. The timer dies with owner and survives
// the kill-all of scene changes, since retries of the start-up services span scenes.
void ScheduleRetry(int attempt, engine::Object& owner, std::function<void()> retry);

}  // namespace Glimmets
