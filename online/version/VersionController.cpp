/*
 * Posts an empty form for the minimum build and activates the panel if this build is below it. A
 * missing client, a failed request or an unreadable reply is logged and leaves the panel as it
 * was.
 */
#include "online/version/VersionController.h"

#include "engine/Log.h"
#include "foundation/services/ServiceLocator.h"
#include "online/http/HttpClientService.h"
#include "online/protocol/VersionRecords.h"

namespace Glimmets::VersionControl {

void VersionController::CheckVersion() {
    auto* locator = ServiceLocator::Instance();
    auto* client = locator ? locator->Get<HttpClientService>() : nullptr;
    if (!client) {
        engine::Log::Error("No HttpClientService for the required-version check");
        return;
    }
    client->HttpClientRequestAsync(
        "/required/version", platform::FormFields{},
        [this](const std::string& reply, std::int64_t) { OnVersionReceived(reply); },
        [](const HttpFailedException& e, std::int64_t) {
            engine::Log::Info("Failed to get min required version: " + e.ToString());
        },
        this);
}

void VersionController::OnVersionReceived(const std::string& reply) {
    engine::Log::Info("Successfully get required versiom: " + reply);
    // Declared outside the try block so that the comparison can use it; a reply that parses to no
    // record is passed over.
    std::optional<Version> version;
    try {
        version = Json::Parse<Version>(reply);
    } catch (const Json::ParseError& e) {
        engine::Log::Error(std::string("Unreadable required version: ") + e.what());
        return;
    }
    // The minimum itself is still accepted: with a minimum of 42, build 41 activates the panel and
    // build 42 does not.
    if (version && _versionData.BuildNumber < version->MinimumRequiredVersion &&
        _updateRequiredPanel)
        _updateRequiredPanel->SetActive(true);
}

}  // namespace Glimmets::VersionControl
