#pragma once

#include <atomic>
#include <functional>
#include <string_view>

#include "platform/WorkerThread.h"

namespace platform {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

std::string_view ToString(DependencyStatus status);

// Stand-in for the Firebase app's dependency check; its outcome is set, not discovered.
class FirebaseApp {
public:
    explicit FirebaseApp(DependencyStatus outcome = DependencyStatus::Available);

    void SetDependencyStatus(DependencyStatus outcome);
    // Completes with the set outcome on a background thread, as the SDK's check does.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onComplete);
    // Blocks until every check started so far has completed.
    void WaitForChecks();

private:
    std::atomic<DependencyStatus> outcome_;
    WorkerThread worker_;
};

}  // namespace platform
