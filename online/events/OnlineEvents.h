#pragma once

#include <string>

#include "foundation/events/Event.h"
#include "online/http/HttpFailedException.h"
#include "online/protocol/UserRecords.h"

namespace Glimmets {

// A login reply was stored or reused: the session's user.
class LocalAuthDataEvent : public Event<UserInfoData, LocalAuthDataEvent> {};
// A profile reply of another user than the signed-in one.
class OtherUsersProfileDataFetch : public Event<ProfileData, OtherUsersProfileDataFetch> {};
// The backend answered a creature selection: true on success.
class SelectedGlimmetChangeSuccessEvent : public Event<bool, SelectedGlimmetChangeSuccessEvent> {};
// A failed e-mail login; the login form shows why.
class LoginRequestFailedEvent : public Event<HttpFailedException, LoginRequestFailedEvent> {};
// A failed registration of the registration request service; the register form shows why.
class RegisterRequestFailedEvent : public Event<HttpFailedException, RegisterRequestFailedEvent> {};
// The reply text of a battle start.
class BattleStartReceivedEvent : public Event<std::string, BattleStartReceivedEvent> {};

}  // namespace Glimmets
