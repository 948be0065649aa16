/*
 * Writes the log lines behind the default OnSuccess and OnFailed of the request services; a
 * failure's path and time are warnings, its code, reason and message plain information.
 */
#include "online/http/HttpRequestService.h"

#include "engine/Log.h"

namespace Glimmets {

void LogRequestSucceeded(const std::string& uri, std::int64_t responseTime) {
    engine::Log::Info("Http Request Succeed : " + uri);
    engine::Log::Info("Response time : " + std::to_string(responseTime));
}

void LogRequestFailed(const std::string& uri, const HttpFailedException& e,
                      std::int64_t responseTime) {
    engine::Log::Warning("Http Request Failed : " + uri);
    engine::Log::Warning("Response time : " + std::to_string(responseTime));
    engine::Log::Info("Code : " + std::to_string(e.responseCode));
    engine::Log::Info("Reason : " + e.reasonPhrase);
    engine::Log::Info("Message : " + std::string(e.what()));
}

// SendRequest ends here when its client is null: nothing is posted, and neither OnSuccess nor
// OnFailed runs.
void LogNoHttpClient(const std::string& uri) {
    engine::Log::Error("No HttpClientService for " + uri);
}

}  // namespace Glimmets
