#pragma once

#include "foundation/services/Service.h"

namespace Glimmets {

// Brings up the Facebook SDK and activates the app; while the SDK covers the game, game time
// stands still.
class FacebookAuthService : public ServiceT<FacebookAuthService> {
public:
    void Init() override;
    void Begin() override { SetReady(); }

    // Asks for "public_profile" and "email"; logs the user id and the granted permissions, or
    // the cancellation. The result goes no further.
    void StartFacebookLogin();
    // Asks for the login status and logs it. The result goes no further.
    void StartFacebookQuickLogin();
};

}  // namespace Glimmets
