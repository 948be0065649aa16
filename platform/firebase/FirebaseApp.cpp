/*
 * Answers dependency checks with a preset status. The callback is posted to a worker thread, so it
 * runs apart from the caller, and checks complete in the order they were started.
 */
#include "platform/firebase/FirebaseApp.h"

namespace platform {

std::string_view ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "UnavailableOther";
}

FirebaseApp::FirebaseApp(DependencyStatus outcome) : outcome_(outcome) {}

void FirebaseApp::SetDependencyStatus(DependencyStatus outcome) {
    outcome_ = outcome;
}

void FirebaseApp::CheckAndFixDependencies(std::function<void(DependencyStatus)> onComplete) {
    // Read when the check starts, so a later SetDependencyStatus does not change a check already
    // queued.
    DependencyStatus outcome = outcome_;
    worker_.Post([outcome, onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete(outcome);
    });
}

void FirebaseApp::WaitForChecks() {
    // From inside a callback this would wait for itself, as the worker stays busy until the
    // callback returns.
    worker_.WaitIdle();
}

}  // namespace platform
