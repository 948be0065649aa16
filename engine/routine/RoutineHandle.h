#pragma once

#include <cstdint>

namespace engine {

// Names a routine started on a behaviour, for StopRoutine. Empty when the routine was not
// started.
class RoutineHandle {
public:
    RoutineHandle() = default;

    explicit operator bool() const { return id_ != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}

    std::uint64_t id_ = 0;
};

}  // namespace engine
