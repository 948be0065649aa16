/*
 * Logs each reported exception and keeps it in a list, marked fatal or not by a switch. The switch
 * is atomic; the mutex guards only the list.
 */
#include "platform/firebase/FirebaseCrashlytics.h"

#include "engine/Log.h"

namespace platform {

void FirebaseCrashlytics::SetReportUncaughtExceptionsAsFatal(bool fatal) {
    fatal_ = fatal;
}

bool FirebaseCrashlytics::ReportUncaughtExceptionsAsFatal() const {
    return fatal_;
}

void FirebaseCrashlytics::ReportUncaughtException(std::string_view description) {
    // Read once, so the log line and the stored report agree even if the switch changes meanwhile.
    bool fatal = fatal_;
    engine::Log::Error(std::string("Crashlytics ") + (fatal ? "fatal" : "non-fatal") +
                       " report: " + std::string(description));
    std::lock_guard lock(mutex_);
    reports_.push_back({std::string(description), fatal});
}

std::vector<CrashReport> FirebaseCrashlytics::Reports() const {
    std::lock_guard lock(mutex_);
    return reports_;
}

}  // namespace platform
