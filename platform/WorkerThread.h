#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

// One background thread that runs posted actions in the order they were posted. The stand-ins
// and fakes use it to complete work off the caller's thread, as the real services do.
class WorkerThread {
public:
    using Action = std::function<void()>;

    WorkerThread();
    // Runs what is still queued, then joins. Must not run on the worker itself.
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void Post(Action action);
    // Blocks until every action posted before the call has run. Must not run on the worker.
    void WaitIdle();
    bool IsCurrentThread() const;

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Action> actions_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
