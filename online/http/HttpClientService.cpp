/*
 * Turns a path and a form into a POST and routes the outcome to one of two callbacks. Init fixes
 * the base address, decides whether it may be used and looks up the user data whose token later
 * requests carry; until it has run, hostAllowed_ is false and requests fail. A request that fails
 * the path or address check is answered through the main-thread queue, the others through the
 * shared transport, whose response goes to Complete. Both ways drop the answer when the owner has
 * been destroyed meanwhile.
 */
#include "online/http/HttpClientService.h"

#include <exception>
#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/services/ServiceLocator.h"
#include "online/http/HttpTransportModule.h"
#include "online/user/UserDataService.h"

namespace Glimmets {
namespace {

using Liveness = std::shared_ptr<engine::detail::Liveness>;

// The returned flag is shared, so a pending callback can test it without touching an owner that
// may already be destroyed. Null stands for a request without an owner.
Liveness OwnerLiveness(const engine::Object* owner) {
    return owner ? owner->Liveness() : nullptr;
}

// Without an owner there is nothing to outlive, so the answer is delivered.
bool OwnerGone(const Liveness& owner) {
    return owner && !owner->alive;
}

// Runs one callback; what it throws is logged and goes no further.
template <class Call>
void RunCallback(const std::string& address, Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        engine::Log::Error("ERROR (" + address + "): " + e.what());
    } catch (...) {
        engine::Log::Error("ERROR (" + address + "): unknown error");
    }
}

// Status 204 counts as success; 302 or 404 reaches onFailed with that code, the reason and the
// body.
void Complete(const std::string& address, const platform::HttpResponse& response,
              const HttpSuccessCallback& onSuccess, const HttpFailureCallback& onFailed) {
    if (response.outcome == platform::HttpOutcome::Reply) {
        std::int64_t elapsed = response.elapsedMilliseconds;
        if (response.status >= 200 && response.status <= 299) {
            if (onSuccess)
                RunCallback(address, [&] { onSuccess(response.body, elapsed); });
        } else if (onFailed) {
            HttpFailedException failure(response.status, response.reason, response.body);
            RunCallback(address, [&] { onFailed(failure, elapsed); });
        }
        return;
    }
    if (response.outcome == platform::HttpOutcome::TimedOut)
        engine::Log::Error("Timed out (" + address + "): " + response.error);
    else
        engine::Log::Error("ERROR (" + address + "): " + response.error);
    // With no reply there is no status or measured time to pass on, so the callback gets code 2
    // and a time of 0.
    if (onFailed)
        RunCallback(address, [&] { onFailed(HttpFailedException::NoReply(), 0); });
}

}  // namespace

void HttpClientService::Init() {
    hostUrl = ToDescriptionString(urlVersion);
    // The verdict belongs to the address read on the line above, so the two have to be set
    // together.
    hostAllowed_ = IsAllowedBaseAddress(urlVersion, hostUrl);
    if (!hostAllowed_)
        engine::Log::Error("The backend address \"" + hostUrl +
                           "\" is not allowed: requests will not be sent");
    _userDataService = serviceLocator() ? serviceLocator()->Get<UserDataService>() : nullptr;
    SetDependencies({_userDataService.Get()});
}

void HttpClientService::Begin() {
    SetReady();
}

void HttpClientService::HttpClientRequestAsync(const std::string& uri,
                                               RequestParameters requestParameters,
                                               HttpSuccessCallback onSuccess,
                                               HttpFailureCallback onFailed,
                                               const engine::Object* owner) {
    engine::Log::Info("Http Request: " + uri);
    std::string address = hostUrl + uri;
    // The path is appended directly to a base address without a trailing slash: "host" and
    // "v2/user" would join into "hostv2/user" and change the host name.
    if (!uri.starts_with('/'))
        return FailLater(address, "the path does not start with \"/\"", std::move(onFailed), owner);
    if (!hostAllowed_)
        return FailLater(address, "the backend address is not allowed", std::move(onFailed), owner);

    platform::HttpRequest request;
    request.url = address;
    request.form = std::move(requestParameters);
    request.timeout = kTimeout;
    // The token is read for each request, so a login takes effect from the next request on; before
    // it, no Authorization header is sent.
    if (_userDataService && _userDataService->userData.userInfoData &&
        !_userDataService->userData.userInfoData->token.empty())
        request.headers.emplace_back("Authorization",
                                     "Bearer " + _userDataService->userData.userInfoData->token);

    auto& transport = engine::Engine::Current().Module<HttpTransportModule>().Transport(
        urlVersion == UrlVersions::Local);
    transport.Post(std::move(request),
                   [address, onSuccess = std::move(onSuccess), onFailed = std::move(onFailed),
                    liveness = OwnerLiveness(owner)](platform::HttpResponse response) {
                       // Tested when the response arrives, not when the request is sent, because
                       // the owner may be destroyed in between.
                       if (!OwnerGone(liveness))
                           Complete(address, response, onSuccess, onFailed);
                   });
}

void HttpClientService::FailLater(const std::string& address, const std::string& error,
                                  HttpFailureCallback onFailed, const engine::Object* owner) {
    engine::Log::Error("ERROR (" + address + "): " + error);
    if (!onFailed)
        return;
    // Queued instead of called directly, so that onFailed does not run while the caller is still
    // inside HttpClientRequestAsync.
    engine::Engine::Current().mainThread().Enqueue(
        [address, onFailed = std::move(onFailed), liveness = OwnerLiveness(owner)] {
            if (!OwnerGone(liveness))
                RunCallback(address, [&] { onFailed(HttpFailedException::NoReply(), 0); });
        });
}

}  // namespace Glimmets
