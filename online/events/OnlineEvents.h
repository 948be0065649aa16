#pragma once

#include <string>

#include "foundation/events/Event.h"
#include "online/protocol/UserRecords.h"

namespace Glimmets {

// A login reply was stored or reused: the session's user.
class LocalAuthDataEvent : public Event<UserInfoData, LocalAuthDataEvent> {};
// A profile reply of another user than the signed-in one.
class OtherUsersProfileDataFetch : public Event<ProfileData, OtherUsersProfileDataFetch> {};
// The backend answered a creature selection: true on success.
class SelectedGlimmetChangeSuccessEvent : public Event<bool, SelectedGlimmetChangeSuccessEvent> {};
// The reply text of a battle start.
class BattleStartReceivedEvent : public Event<std::string, BattleStartReceivedEvent> {};

}  // namespace Glimmets
