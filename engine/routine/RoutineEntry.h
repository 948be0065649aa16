#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>

#include "engine/Object.h"

namespace engine {

class Behaviour;
class FrameWait;

namespace detail {

// A routine the scheduler runs: its owner, its outermost frame and what it waits for. Nested
// routines share the entry of the routine that awaits them.
struct RoutineEntry {
    std::uint64_t id = 0;
    Behaviour* owner = nullptr;
    std::shared_ptr<Liveness> ownerLiveness;
    std::coroutine_handle<> root;  // owned; null once destroyed
    FrameWait* wait = nullptr;     // the parked wait; null while running or waiting for nothing
    bool running = false;          // between a resume and the next suspension
    bool over = false;             // finished or stopped; the frame goes as soon as it is suspended
};

}  // namespace detail
}  // namespace engine
