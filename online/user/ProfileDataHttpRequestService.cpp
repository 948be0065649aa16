/*
 * Requests profiles through the GameServerService facade and sorts the outcomes into a delivered
 * profile, a repeated request or a new sign-in. An event carrying a user id starts Request, whose
 * callbacks lead to OnSuccess, to RetryLater when the reply is absent or unreadable, or to
 * OnFailed when the backend answered with an error. The attempt number travels inside the
 * callbacks of its own chain, while refusals_ is shared by all requests of the service.
 */
#include "online/user/ProfileDataHttpRequestService.h"

#include "engine/Log.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/services/ServiceLocator.h"
#include "online/auth/StoredSession.h"
#include "online/auth/UserAuthCanvasService.h"
#include "online/events/OnlineEvents.h"
#include "online/http/HttpClientService.h"
#include "online/http/RetryPause.h"
#include "online/protocol/Json.h"
#include "online/server/GameServerService.h"
#include "online/user/UserDataService.h"

namespace Glimmets {

void ProfileDataHttpRequestService::Init() {
    uri = "/v2/user/profile";
    ServiceLocator* locator = serviceLocator();
    if (locator) {
        httpClientService_ = locator->Get<HttpClientService>();
        userDataService_ = locator->Get<UserDataService>();
        userProfileDataRequiredEvent_ = locator->Get<UserProfileDataRequiredEvent>();
        otherUsersProfileDataFetch_ = locator->Get<OtherUsersProfileDataFetch>();
    }
    SetDependencies({httpClientService_.Get(), userDataService_.Get()});
}

void ProfileDataHttpRequestService::Begin() {
    if (userProfileDataRequiredEvent_)
        userProfileDataRequiredEvent_->Subscribe(this,
                                                 &ProfileDataHttpRequestService::GetProfileData);
    SetReady();
}

void ProfileDataHttpRequestService::Dispose() {
    if (userProfileDataRequiredEvent_)
        userProfileDataRequiredEvent_->UnSubscribe(this,
                                                   &ProfileDataHttpRequestService::GetProfileData);
}

void ProfileDataHttpRequestService::GetProfileData(std::string id) {
    Request(id, 0);
}

void ProfileDataHttpRequestService::Request(const std::string& id, int attempt) {
    auto* facade = GameServerService::Instance();
    if (!facade) {
        engine::Log::Error("No GameServerService to request the profile");
        return;
    }
    facade->User_Profile(
        id,
        [this, id, attempt](const std::string& reply, std::int64_t time) {
            try {
                OnSuccess(reply, time);
            } catch (const Json::ParseError& e) {
                // An unreadable answer is no refusal of the session: ask again.
                engine::Log::Error(std::string("Unreadable profile reply: ") + e.what());
                RetryLater(id, attempt);
            }
        },
        [this, id, attempt](const HttpFailedException& e, std::int64_t time) {
            if (e.responseCode != HttpFailedException::kNoReply)
                return OnFailed(e, time);
            // Naming the base class bypasses this class's own OnFailed, which would delete the
            // stored session although the backend never refused it.
            HttpRequestService::OnFailed(e, time);
            RetryLater(id, attempt);
        },
        this);
}

void ProfileDataHttpRequestService::RetryLater(const std::string& id, int attempt) {
    // The id is compared when the pause ends, so a change of user in the meantime stops the old
    // chain. A request for somebody else's profile is not repeated for the same reason. After
    // attempt 0 fails, the next request carries 1 and a further failure asks for the pause of
    // attempt 1.
    ScheduleRetry(attempt, *this, [this, id, attempt] {
        if (IsSignedInUser(id))
            Request(id, attempt + 1);
    });
}

bool ProfileDataHttpRequestService::IsSignedInUser(const std::string& hashId) const {
    if (!userDataService_)
        return false;
    // Until a login reply with a user is stored, nobody counts as signed in, and even an empty id
    // gets false.
    const auto& info = userDataService_->userData.userInfoData;
    return info && info->user && info->user->hashId == hashId;
}

void ProfileDataHttpRequestService::OnSuccess(const std::string& responseJson,
                                              std::int64_t /*responseTime*/) {
    std::optional<ProfileData> profile = Json::Parse<ProfileData>(responseJson);
    // An empty result is turned into a ParseError so that Request's handler treats it like
    // malformed text and asks again.
    if (!profile)
        throw Json::ParseError("the reply holds no profile");
    // The id is copied out because both branches below move the profile away.
    std::string hashId = profile->user ? profile->user->hashId : std::string();
    if (IsSignedInUser(hashId)) {
        refusals_ = 0;
        userDataService_->SetUserProfileData(std::move(*profile));
    } else if (otherUsersProfileDataFetch_) {
        otherUsersProfileDataFetch_->Fire(std::move(*profile));
    }
}

void ProfileDataHttpRequestService::OnFailed(const HttpFailedException& e,
                                             std::int64_t responseTime) {
    StoredSession::Delete();
    // The count is passed before it is raised: the first refusal schedules with 0, the second with
    // 1, until a stored profile resets it. The canvas is looked up when the pause ends, so nothing
    // is held during the wait.
    ScheduleRetry(refusals_++, *this, [] {
        auto* locator = ServiceLocator::Instance();
        if (auto* canvas = locator ? locator->Get<UserAuthCanvasService>() : nullptr)
            canvas->ByPassRegistrationWithDeviceID();
    });
    HttpRequestService::OnFailed(e, responseTime);
}

}  // namespace Glimmets
