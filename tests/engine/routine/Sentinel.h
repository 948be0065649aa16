#pragma once

namespace engine::testing {

// Counts live instances: a coroutine's local shows whether its frame was destroyed.
class Sentinel {
public:
    explicit Sentinel(int* live) : live_(live) { ++*live_; }
    ~Sentinel() { --*live_; }
    Sentinel(const Sentinel&) = delete;
    Sentinel& operator=(const Sentinel&) = delete;

private:
    int* live_;
};

}  // namespace engine::testing
