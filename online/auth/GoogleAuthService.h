#pragma once

#include "engine/Behaviour.h"
#include "platform/social/PlayGamesPlatform.h"

namespace Glimmets {

// Signs in to Google Play Games on its first frame; a failure is followed by manual sign-ins,
// after growing pauses, until one succeeds. The result is only logged.
class GoogleAuthService : public engine::Behaviour {
public:
    void Start() override;

private:
    void OnAuthenticated(platform::SignInStatus status);

    int failures_ = 0;
};

}  // namespace Glimmets
