/*
 * Passes each event's name and parameters on to a recorder bound to a fixed file name inside the
 * data folder.
 */
#include "platform/firebase/FirebaseAnalytics.h"

namespace platform {

FirebaseAnalytics::FirebaseAnalytics(const std::filesystem::path& dataFolder)
    : recorder_(dataFolder / kFileName) {}

void FirebaseAnalytics::LogEvent(std::string name, std::vector<EventParameter> parameters) {
    recorder_.Record({std::move(name), std::move(parameters)});
}

}  // namespace platform
