#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"
#include "online/http/HttpRequestService.h"

namespace Glimmets {

class HttpClientService;
class OtherUsersProfileDataFetch;
class UserDataService;
class UserProfileDataRequiredEvent;

// Performs every profile request: answers UserProfileDataRequiredEvent by posting the profile
// call and storing the signed-in user's profile.
class ProfileDataHttpRequestService : public HttpRequestService<ProfileDataHttpRequestService> {
public:
    void Init() override;
    void Begin() override;
    void Dispose() override;

    void GetProfileData(std::string id);

    // Stores the signed-in user's profile; another user's goes to OtherUsersProfileDataFetch.
    // Throws Json::ParseError for a reply that holds no profile.
    void OnSuccess(const std::string& responseJson, std::int64_t responseTime) override;
    // The backend refused: the stored session is discarded and the device account signs in
    // after a pause. (When no reply came, the session is kept and the profile asked again.)
    void OnFailed(const HttpFailedException& e, std::int64_t responseTime) override;

private:
    void Request(const std::string& id, int attempt);
    // Asks for the profile again after a pause, while id is still the signed-in user's.
    void RetryLater(const std::string& id, int attempt);
    bool IsSignedInUser(const std::string& hashId) const;

    // Refused profiles since the last stored one; sets the pause before the next sign-in.
    int refusals_ = 0;

    engine::Ref<HttpClientService> httpClientService_;
    engine::Ref<UserDataService> userDataService_;
    engine::Ref<UserProfileDataRequiredEvent> userProfileDataRequiredEvent_;
    engine::Ref<OtherUsersProfileDataFetch> otherUsersProfileDataFetch_;
};

}  // namespace Glimmets
