#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Ref.h"
#include "foundation/services/Service.h"
#include "online/http/HttpFailedException.h"
#include "online/http/UrlVersions.h"
#include "platform/http/HttpTransport.h"

namespace engine {
class Object;
}

namespace Glimmets {

class UserDataService;

// The form of a backend call: pairs sent in order. None sends no body; an empty list an empty
// form body.
using RequestParameters = std::optional<platform::FormFields>;
using HttpSuccessCallback =
    std::function<void(const std::string& responseJson, std::int64_t responseTime)>;
using HttpFailureCallback =
    std::function<void(const HttpFailedException& e, std::int64_t responseTime)>;

// The one way to call the backend: a POST of form-encoded keys to the configured base address
// plus a path, with the session's bearer token once known and a 30-second time-out.
class HttpClientService : public ServiceT<HttpClientService> {
public:
    static constexpr std::chrono::seconds kTimeout{30};

    // The server environment; set on the service object.
    UrlVersions urlVersion = UrlVersions::Local;
    // The base address, taken from the environment at Init.
    std::string hostUrl = "http://127.0.0.1:8080";

    void Init() override;
    void Begin() override;

    // Starts one request and returns at once. One callback runs later on the main thread: the
    // success callback for a 2xx reply, the failure callback otherwise. A callback that throws is
    // logged and triggers nothing else; either may be empty. With an owner, both are dropped once
    // the owner is destroyed. uri is the path and must start with "/".
    void HttpClientRequestAsync(const std::string& uri, RequestParameters requestParameters,
                                HttpSuccessCallback onSuccess, HttpFailureCallback onFailed,
                                const engine::Object* owner = nullptr);

private:
    void FailLater(const std::string& address, const std::string& error,
                   HttpFailureCallback onFailed, const engine::Object* owner);

    engine::Ref<UserDataService> _userDataService;
    bool hostAllowed_ = false;
};

}  // namespace Glimmets
