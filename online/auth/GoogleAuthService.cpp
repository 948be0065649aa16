/*
 * Runs a sign-in loop driven by callbacks: Start makes the automatic attempt, and OnAuthenticated
 * ends the loop on success or schedules the manual attempt whose result comes back to it.
 */
#include "online/auth/GoogleAuthService.h"

#include "engine/Log.h"
#include "engine/Ref.h"
#include "online/auth/PlayGamesModule.h"
#include "online/http/RetryPause.h"

namespace Glimmets {

void GoogleAuthService::Start() {
    engine::Ref<GoogleAuthService> self(this);
    PlayGamesModule::Platform().Authenticate([self](platform::SignInStatus status) {
        if (self)
            self->OnAuthenticated(status);
    });
}

void GoogleAuthService::OnAuthenticated(platform::SignInStatus status) {
    if (status == platform::SignInStatus::Success) {
        engine::Log::Info("Google sign in user token : " +
                          PlayGamesModule::Platform().LocalUserId());
        return;
    }
    engine::Ref<GoogleAuthService> self(this);
    // The count is passed before it is raised, so the first failure asks for the pause of 0 and
    // the second for that of 1.
    ScheduleRetry(failures_++, *this, [self] {
        PlayGamesModule::Platform().ManuallyAuthenticate([self](platform::SignInStatus status) {
            if (self)
                self->OnAuthenticated(status);
        });
    });
}

}  // namespace Glimmets
