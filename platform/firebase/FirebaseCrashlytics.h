#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct CrashReport {
    std::string description;
    bool fatal;
};

// Stand-in for Firebase Crashlytics: reports are recorded and logged instead of uploaded.
class FirebaseCrashlytics {
public:
    void SetReportUncaughtExceptionsAsFatal(bool fatal);
    bool ReportUncaughtExceptionsAsFatal() const;

    // An exception nothing caught; fatal while the switch is on. Safe from any thread.
    void ReportUncaughtException(std::string_view description);
    std::vector<CrashReport> Reports() const;

private:
    std::atomic<bool> fatal_{false};
    mutable std::mutex mutex_;
    std::vector<CrashReport> reports_;
};

}  // namespace platform
