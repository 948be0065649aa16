/*
 * Starts the shared Facebook SDK and makes its login requests, whose outcomes are only written to
 * the log. The callbacks hold an engine::Ref to this service and do nothing once it is empty, so a
 * late answer cannot touch a destroyed object.
 */
#include "online/auth/FacebookAuthService.h"

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "online/analytics/FacebookSdkModule.h"

namespace Glimmets {

void FacebookAuthService::Init() {
    platform::FacebookSdk& sdk = FacebookSdkModule::Sdk();
    // The SDK is shared for the whole run, so it may already be up when this runs; then only the
    // activation is repeated.
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        return;
    }
    engine::Ref<FacebookAuthService> self(this);
    sdk.Init(
        [self] {
            if (!self)
                return;
            platform::FacebookSdk& initialized = FacebookSdkModule::Sdk();
            // The callback running does not by itself mean success, so the state is checked before
            // activating.
            if (initialized.IsInitialized())
                initialized.ActivateApp();
            else
                engine::Log::Info("Failed to Initialize the Facebook SDK");
        },
        [self](bool isGameShown) {
            // Scaled game time stops while the game is hidden and returns to 1 when it is shown,
            // replacing whatever scale was set before.
            if (self)
                engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f);
        });
}

void FacebookAuthService::StartFacebookLogin() {
    engine::Ref<FacebookAuthService> self(this);
    FacebookSdkModule::Sdk().LogInWithReadPermissions(
        {"public_profile", "email"}, [self](const platform::FacebookLoginResult& result) {
            if (!self)
                return;
            if (!result.accessToken) {
                engine::Log::Info("User cancelled login");
                return;
            }
            engine::Log::Info("Facebook Auth Token: " + result.accessToken->userId);
            for (const std::string& permission : result.accessToken->permissions)
                engine::Log::Info(permission);
        });
}

void FacebookAuthService::StartFacebookQuickLogin() {
    engine::Ref<FacebookAuthService> self(this);
    FacebookSdkModule::Sdk().RetrieveLoginStatus(
        [self](const platform::FacebookLoginResult& result) {
            if (!self)
                return;
            // The error is tested first so that its text is logged, even when the result has no
            // token either.
            if (!result.error.empty())
                engine::Log::Info("Error: " + result.error);
            else if (!result.accessToken)
                engine::Log::Info("Failure: Access Token could not be retrieved");
            else
                engine::Log::Info("Facebook LoginStatus Success: " + result.accessToken->userId);
        });
}

}  // namespace Glimmets
